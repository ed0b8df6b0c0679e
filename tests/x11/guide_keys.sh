#!/bin/bash
# F1 pressed on the real keyboard: over a strip action it opens the guide at
# that command, and over no command at its first page; pressed again where
# it would show what the guide shows, it puts the guide away, also when the
# guide has the focus.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

here=$(cd "$(dirname "$0")/../.." && pwd)
make_work
# Procedure 1 of this example: Much Larger, then Draw Square.
cp "$here/examples/guide/201.tvk" "$work/"
cd "$work" || exit 1

start_tuvik out 201.tvk
sleep 0.5

# guide_title: the title of the guide window, once it is shown.
guide_title() {
  local id=""
  for _ in $(seq 1 50); do
    id=$(xdotool search --onlyvisible --name '^Tuvik: Guide' 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] && xdotool getwindowname "$id"
}

f1_over() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key F1
  sleep 0.5
}

f1_over $(strip_point 1 $((CellWidth + 12)) 13)
title=$(guide_title)
[ "$title" = "Tuvik: Guide - Draw Square" ] || fail "over Draw Square the guide shows: '$title'"

f1_over $(strip_point 1 12 13)
title=$(guide_title)
[ "$title" = "Tuvik: Guide - Much Larger" ] || fail "over Much Larger the guide shows: '$title'"

# Behind the last action there is no command: the first page.
f1_over $(strip_point 1 $((CellWidth * 5 + 12)) 13)
title=$(guide_title)
[ "$title" = "Tuvik: Guide" ] || fail "over an empty cell the guide shows: '$title'"

# guide_gone: true once no guide window is shown, within 5 s.
guide_gone() {
  for _ in $(seq 1 50); do
    [ -z "$(xdotool search --onlyvisible --name '^Tuvik: Guide' 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  return 1
}

# Over no command again, with the first page shown: put away.
f1_over $(strip_point 1 $((CellWidth * 5 + 12)) 13)
guide_gone || fail "F1 again over an empty cell left the guide open"

# Open at Much Larger; F1 again where the guide has the focus it took.
f1_over $(strip_point 1 12 13)
title=$(guide_title)
[ "$title" = "Tuvik: Guide - Much Larger" ] || fail "over Much Larger the guide shows: '$title'"
for _ in $(seq 1 50); do
  focused=$(xdotool getwindowname "$(xdotool getwindowfocus)" 2>/dev/null)
  [ "$focused" = "$title" ] && break
  sleep 0.1
done
[ "$focused" = "$title" ] || fail "the guide did not take the focus: '$focused' has it"
xdotool key F1
guide_gone || fail "F1 in the guide over the command it shows left it open"

kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
