#!/bin/bash
# Editing with the real mouse and keyboard: a square program built by drags
# from the palette, Ctrl+Z twice, Ctrl+Y once and F5. The strip then shows
# the square program exactly as a window that loaded it from a file does,
# and the picture is the one the headless runner draws for it.
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

make_work
cd "$work" || exit 1
# Repeat 4x, Begin Block, Draw Line, Rotate Right 90, End Block.
square=(1013 3001 102 116 3002)
{
  printf 'VERSION\r\n2\r\n'
  printf '\r\nPROCEDURE\r\n%d\r\n\r\n' "${#square[@]}"
  for code in "${square[@]}"; do printf '%6d\r\n' "$code"; done
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >square.tvk
"$cli" run --picture expected.png square.tvk >cli.out 2>&1 || { echo "FAIL: tuvik-cli run"; cat cli.out; exit 1; }

start_tuvik out
sleep 0.5
xdotool windowfocus --sync "$win" 2>/dev/null

# The grey panel of the palette page shown: its first grey pixel below the
# button bar, and from there to the left.
import -window root shot.png
column=$(convert shot.png -crop "1x200+$((x + 20))+$((y + 41))" +repage txt:- | tail -n +2)
gy=$(echo "$column" | grep -m1 '#808080' | cut -d, -f2 | cut -d: -f1)
[ -n "$gy" ] || fail "no palette panel"
panel_top=$((y + 41 + gy - 1))
row=$(convert shot.png -crop "60x1+$x+$((panel_top + 3))" +repage txt:- | tail -n +2)
gx=$(echo "$row" | grep -m1 '#808080' | cut -d, -f1)
[ -n "$gx" ] || fail "no palette panel edge"
panel_left=$((x + gx - 1))

# drag_icon LEFT TOP: drags the Normal page's icon at LEFT, TOP behind the
# last action of strip 1.
drag_icon() {
  local sx=$((panel_left + $1 + 12)) sy=$((panel_top + $2 + 12))
  read -r tx ty < <(strip_point 1 600 12)
  xdotool mousemove "$sx" "$sy" mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((sx + (tx - sx) * step / 6)) $((sy + (ty - sy) * step / 6))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}
drag_icon 296 8     # Repeat 4x
drag_icon 232 232   # Begin Block
drag_icon 120 232   # Draw Line
drag_icon 8 232     # Rotate Right 90
drag_icon 264 232   # End Block
drag_icon 120 8     # Draw Square, one too many

# filled CELLS...: the strip's cells that are not empty, of the first seven.
filled() {
  import -window root shot.png
  local cells=""
  for cell in 1 2 3 4 5 6 7; do
    [ "$(cell_nongrey shot.png 1 "$cell")" -gt 0 ] && cells="$cells$cell"
  done
  echo "$cells"
}
# expect_cells CELLS WHEN: waits up to 4 s for the strip to hold CELLS.
expect_cells() {
  local now=""
  for _ in $(seq 1 20); do
    now=$(filled)
    [ "$now" = "$1" ] && return 0
    sleep 0.2
  done
  fail "$2 the strip holds cells $now, not $1"
}
expect_cells 123456 "after the drags"
xdotool key ctrl+z
sleep 0.2
xdotool key ctrl+z
expect_cells 1234 "after two undos"
xdotool key ctrl+y
expect_cells 12345 "after a redo"

strip_shot() {  # SHOT OUT: strip 1 of the window at x, y
  convert "$1" -crop "${StripWidth}x${StripHeight}+$((x + StripLeft))+$((y + ProceduresPanelTop + StripTop))" +repage \
    -type TrueColor "$2"
}
strip_shot shot.png strip.png

xdotool mousemove $(button_point "$CursorBtnLeft") click 1   # Show Cursor: hide it
sleep 0.2
xdotool key F5
small_picture_is expected.png || fail "the picture differs from the square in $differing pixels"
kill "$pid"
wait "$pid" 2>/dev/null

# The same program loaded from its file shows the same strip.
"$tuvik" square.tvk >out 2>&1 &
pid=$!
wait_for_main_window
ok=0
for _ in $(seq 1 20); do
  sleep 0.25
  import -window root shot.png || continue
  strip_shot shot.png loaded.png
  n=$(compare -metric AE strip.png loaded.png null: 2>&1 | cut -d' ' -f1)
  if [ "$n" = 0 ]; then ok=1; break; fi
done
[ "$ok" = 1 ] || fail "the strip differs from the loaded one in $n pixels"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
