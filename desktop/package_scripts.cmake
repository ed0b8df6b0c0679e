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
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
