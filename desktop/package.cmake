# `make package`: a Debian package of everything `cmake --install` puts in
# place, under /usr. scripts/package-test builds it, checks it with lintian,
# installs and removes it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tuvik)
set(CPACK_PACKAGE_VENDOR "The Tuvik team")
set(CPACK_PACKAGE_CONTACT "The Tuvik team <team@tuvik.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian ships binaries without their debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build drawing programs from command icons, for children")
# The package's long description, below the summary: paragraphs that CPack
# indents as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION "Tuvik lets children write their first programs without typing any code.
A child drags command icons into six procedure strips, fills in a number
where a command needs one, and runs the program: a turtle moves, turns,
draws lines, shapes and text, fills areas, loads and saves pictures and
plays sounds. Programs repeat, branch, call procedures and other program
files, and react to the mouse and the keys.
.
Runs can be slow with each command marked, fast, paused, single-stepped
or stopped. A built-in guide explains every command with an example
picture. Programs are small .tvk files that print as indented English.
.
tuvik-cli runs the same programs without a window, and makes a page of a
whole class's pictures for a teacher.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tuvik.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps sees only what the programs link. The sound and metafile
# libraries are opened when a program first needs them, and the texts are
# drawn in the Liberation fonts; these are named by hand.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-2.0-0, libsdl2-mixer-2.0-0, libfluidsynth3, timgm6mb-soundfont, libwmf-0.2-7, libemf2svg1, fonts-liberation")
# Qt's own words (Yes, No, Cancel, the file dialog) in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_scripts.cmake)
include(CPack)
