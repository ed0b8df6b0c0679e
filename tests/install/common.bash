# Shared by the scripts that check Tuvik as an installed desktop application.
# (Not a test itself: ctest runs only the *.sh files here.)
# CMake passes the source and build folders and the project's version.
src=${TUVIK_SOURCE:?TUVIK_SOURCE names the source folder}
build=${TUVIK_BUILD:?TUVIK_BUILD names the build folder}
version=${TUVIK_VERSION:?TUVIK_VERSION is the project version}
app_id=org.tuvik.Tuvik
desktop=$src/desktop

fail() {
  echo "FAIL: $*"
  exit 1
}

# make_work: sets work to a fresh folder, removed when the script ends.
make_work() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# install_into PREFIX: installs the build into PREFIX as `make install` does.
install_into() {
  cmake --install "$build" --prefix "$1" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    fail "cmake --install into $1 failed"
  }
}

# A desktop session's choices would decide which tool xdg-mime asks; the
# tests use the freedesktop database alone.
plain_desktop() {
  unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
}
