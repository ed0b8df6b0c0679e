#!/bin/bash
# The real program in German: started with LANGUAGE=de, and chosen in the
# info box by keys on a program started in English, where the choice is
# kept for the next start. The guide's caption and entry show the words.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

here=$(cd "$(dirname "$0")/../.." && pwd)
make_work
# Settings of this test alone: the choice is written there.
export XDG_CONFIG_HOME="$work/config"
cp "$here/examples/guide/201.tvk" "$work/"
cd "$work" || exit 1

# guide_title PATTERN: the title of the guide window, once one matching
# PATTERN is shown.
guide_title() {
  local id=""
  for _ in $(seq 1 50); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] && xdotool getwindowname "$id"
}

# F1 over the second action of strip 1 (Draw Square).
f1_over_square() {
  xdotool mousemove $(strip_point 1 $((CellWidth + 12)) 13)
  sleep 0.2
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key F1
  sleep 0.5
}

stop_tuvik() {
  kill "$pid"
  wait "$pid" 2>/dev/null
}

# 1. The system's language.
LANGUAGE=de LANG=de_DE.UTF-8 start_tuvik out 201.tvk
sleep 0.5
f1_over_square
title=$(guide_title '^Tuvik: Anleitung')
[ "$title" = "Tuvik: Anleitung - Quadrat zeichnen" ] || fail "with LANGUAGE=de the guide shows: '$title'"
stop_tuvik

# 2. English from the system; German chosen in the info box.
LANGUAGE=en LANG=C.UTF-8 start_tuvik out 201.tvk
sleep 0.5
f1_over_square
title=$(guide_title '^Tuvik: Guide')
[ "$title" = "Tuvik: Guide - Draw Square" ] || fail "in English the guide shows: '$title'"
xdotool mousemove $(button_point "$InfoBtnLeft") click 1
info=""
for _ in $(seq 1 50); do
  info=$(xdotool search --onlyvisible --name '^Tuvik$' 2>/dev/null | head -1)
  [ -n "$info" ] && break
  sleep 0.1
done
[ -n "$info" ] || fail "the info box did not appear"
xdotool windowfocus --sync "$info" 2>/dev/null
# OK has the focus; the language list comes next. "D" picks Deutsch.
xdotool key Tab
sleep 0.2
xdotool type D
sleep 0.5
xdotool key Escape
sleep 0.5
# The open guide changed its words at once.
title=$(guide_title '^Tuvik: Anleitung')
[ "$title" = "Tuvik: Anleitung - Quadrat zeichnen" ] || fail "after choosing Deutsch the guide shows: '$title'"
grep -q '^language=de$' "$XDG_CONFIG_HOME/Tuvik/Tuvik.conf" || fail "the choice was not kept"
stop_tuvik

# 3. The choice outlives the start, over the system's English.
LANGUAGE=en LANG=C.UTF-8 start_tuvik out 201.tvk
sleep 0.5
f1_over_square
title=$(guide_title '^Tuvik: Anleitung')
[ "$title" = "Tuvik: Anleitung - Quadrat zeichnen" ] || fail "after a new start the guide shows: '$title'"
stop_tuvik
echo "PASS"
