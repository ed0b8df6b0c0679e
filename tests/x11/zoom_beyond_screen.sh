#!/bin/bash
# At 300% on a 1600 x 1000 screen the window stays within the screen and
# scrolls: the wheel brings strip 6 into view, and an action dragged there
# with the real mouse lands in it. The zoom is reached with the real keys.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1600x1000 "$0" "$@"

make_work
export XDG_CONFIG_HOME="$work/config"
{
  printf 'VERSION\r\n2\r\n'
  printf '\r\nPROCEDURE\r\n1\r\n\r\n   201\r\n'
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >"$work/p.tvk"

start_tuvik "$work/out" "$work/p.tvk"
sleep 0.5
xdotool windowfocus "$win" >/dev/null 2>&1
for _ in 1 2 3 4 5 6; do
  xdotool key --window "$win" ctrl+plus
  sleep 0.1
done

size() { xwininfo -id "$win" | awk -v k="$1:" '$1 == k {print $2}'; }
# Each step resizes the window; the last one has settled when the size
# stops changing.
width=""
for _ in $(seq 1 30); do
  sleep 0.2
  now="$(size Width)x$(size Height)"
  [ "$now" = "$width" ] && break
  width=$now
done
width=$(size Width)
height=$(size Height)
wait_for_main_window
[ "$width" -le 1600 ] && [ "$height" -le 1000 ] || fail "the window is ${width}x$height on a 1600x1000 screen"
[ "$width" -gt 1400 ] || fail "the window did not grow to the screen: $width wide"
[ $((x + width)) -le 1600 ] && [ $((y + height)) -le 1000 ] || fail "the window at $x,$y reaches past the screen"

# The wheel over the strips, down to the end.
xdotool mousemove $((x + 600)) $((y + height / 2))
for _ in $(seq 1 30); do
  xdotool click 5
  sleep 0.02
done
sleep 0.3

# Scrolled to the end, the contents' bottom edge sits on the horizontal
# scroll bar (about 16 pixels high; strips are 78 high at 300%, so a few
# pixels either way still hit them).
contents_height=$(((WindowHeight * 300 + 50) / 100))
bottom=$((y + height - 16))
strip_y() { echo $((bottom - contents_height + 3 * (ProceduresPanelTop + StripTop + StripPitch * ($1 - 1) + 13))); }
cell_x() { echo $((x + 3 * (StripLeft + 2 + CellWidth * ($1 - 1) + 11))); }
from_y=$(strip_y 1)
to_y=$(strip_y 6)
[ "$from_y" -gt "$y" ] || fail "strip 1 is not in view with strip 6"
xdotool mousemove "$(cell_x 1)" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove "$(cell_x 1)" $((from_y + (to_y - from_y) * step / 8))
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5

# 36 x 36 squares in the middle of the first cells of strips 1 and 6.
nongrey() {
  convert "$work/shot.png" -crop "36x36+$(($(cell_x 1) - 18))+$(($(strip_y "$1") - 18))" +repage txt:- |
    tail -n +2 | grep -vc '#808080'
}
ok=0
for _ in $(seq 1 20); do
  import -window root "$work/shot.png"
  if [ "$(nongrey 6)" -ge 300 ] && [ "$(nongrey 1)" -eq 0 ]; then ok=1; break; fi
  sleep 0.25
done
[ "$ok" = 1 ] || fail "strip 6 shows $(nongrey 6) drawn pixels, strip 1 $(nongrey 1)"
[ -n "${TUVIK_SHOTS:-}" ] && cp "$work/shot.png" "$TUVIK_SHOTS/zoom300_1600x1000.png"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
