# Run by CPack on the finished package (CPACK_POST_BUILD_SCRIPTS).
# CPack gives every package with a shared object under /usr/lib maintainer
# scripts that call ldconfig, even when the object lies in a private folder
# that the dynamic linker never searches, as libtuvik_gui.so does. The
# package is built again without them; dpkg-deb also makes root the owner
# of every file, as Debian wants.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "[.]deb$")
    continue()
  endif()
  set(root ${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${root} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${root}/DEBIAN/postinst ${root}/DEBIAN/postrm)
  # CPack strips without arguments; the compiler's notes in .comment are
  # of no use to anyone either (as dh_strip does). The sums follow.
  file(GLOB elf_files ${root}/usr/bin/* ${root}/usr/lib/tuvik/*.so)
  foreach(elf IN LISTS elf_files)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${elf}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(STRINGS ${root}/DEBIAN/md5sums sums)
  set(new_sums "")
  foreach(line IN LISTS sums)
    string(REGEX REPLACE "^[0-9a-f]+  " "" path "${line}")
    file(MD5 ${root}/${path} sum)
    string(APPEND new_sums "${sum}  ${path}\n")
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${new_sums}")
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
