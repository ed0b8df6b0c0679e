#!/bin/bash
# The window read over the accessibility bus as a screen reader reads it,
# on a private D-Bus session with its own accessibility bus: every focusable
# object and every button named, all 83 commands named across the palette
# pages, and a loaded example's first procedure listed on its strip by the
# listing's lines, in order. Then real keys (no pointer): the focus events
# a screen reader hears on a strip, the end of a run announced, and the
# Variables window read by its names (see screen_reader.py).
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"
if [ "${TUVIK_IN_DBUS:-}" != 1 ]; then
  TUVIK_IN_DBUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

here=$(cd "$(dirname "$0")/../.." && pwd)
make_work
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT

# The palette's commands, then the lines of procedure 1 without indent.
{
  echo 83
  "$cli" list "$here/examples/house.tvk" |
    awk '/PROCEDURE 1$/ {p = 1; next} p && /begin procedure/ {q = 1; next} q && /end procedure/ {exit}
         q {sub(/^\t+/, ""); print}'
} >"$work/expect"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_tuvik "$work/out" "$here/examples/house.tvk"
sleep 0.5
xdotool windowfocus --sync "$win" 2>/dev/null
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" check "$work/expect" || fail "the tree a screen reader reads"
kill "$pid" 2>/dev/null
echo PASS
