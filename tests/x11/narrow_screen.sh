#!/bin/bash
# On a screen narrower than 800 pixels the program shows its refusal in a
# plain box, never shows the main window, and ends once the box is closed.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 640x480 "$0" "$@"

"$tuvik" >/tmp/tuvik-narrow.$$ 2>&1 &
pid=$!
box=""
for _ in $(seq 1 100); do
  box=$(xdotool search --onlyvisible --name '^Tuvik$' 2>/dev/null | head -1)
  [ -n "$box" ] && break
  sleep 0.1
done
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }
[ -n "$box" ] || fail "no box titled Tuvik appeared"
xdotool search --onlyvisible --name 'Tuvik: Sketchbench' >/dev/null 2>&1 && fail "the main window appeared"
# The box holds the message: its text is drawn in it, so it is wider than a
# bare OK button would need.
width=$(xwininfo -id "$box" | awk '/Width:/ {print $2}')
[ "$width" -ge 200 ] || fail "box only $width pixels wide"
# Press OK with the keyboard (there is no window manager to give focus).
for _ in $(seq 1 10); do
  xdotool windowfocus "$box" >/dev/null 2>&1
  xdotool key Return >/dev/null 2>&1
  for _ in $(seq 1 10); do
    kill -0 "$pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
if kill -0 "$pid" 2>/dev/null; then fail "the program did not end after the box"; fi
wait "$pid"
rc=$?
rm -f /tmp/tuvik-narrow.$$
[ "$rc" -eq 0 ] || fail "exit code $rc"
echo "PASS"
