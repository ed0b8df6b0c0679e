#!/bin/bash
# Editing with the real mouse: an action dragged from strip 1 to strip 3
# moves there, and a Ctrl-drag behind itself copies it; a drag held halfway
# shows its caret in the gap it would fill and lights the trash up under
# it, and Esc lets go of it.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

make_work
{
  printf 'VERSION\r\n2\r\n'
  printf '\r\nPROCEDURE\r\n1\r\n\r\n   201\r\n'
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >"$work/p.tvk"

start_tuvik "$work/out" "$work/p.tvk"
sleep 0.5

at() { strip_point "$@"; }
drag() {  # from-strip from-x to-strip to-x [ctrl]
  [ -n "${5:-}" ] && xdotool keydown ctrl
  xdotool mousemove $(at "$1" "$2" 12) mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $(at "$1" $(($2 + ($4 - $2) * step / 6)) $((12 + (StripPitch * ($3 - $1)) * step / 6)))
    sleep 0.05
  done
  xdotool mouseup 1
  [ -n "${5:-}" ] && xdotool keyup ctrl
  sleep 0.3
}
drag 1 12 3 5
drag 3 12 3 40 ctrl

nongrey() { cell_nongrey "$work/shot.png" "$@"; }
ok=0
for _ in $(seq 1 20); do
  import -window root "$work/shot.png"
  if [ "$(nongrey 3 1)" -ge 100 ] && [ "$(nongrey 3 2)" -ge 100 ] && [ "$(nongrey 3 3)" -eq 0 ] &&
     [ "$(nongrey 1 1)" -eq 0 ]; then ok=1; break; fi
  sleep 0.25
done
[ "$ok" = 1 ] || fail "strips: 1/1 $(nongrey 1 1), 3/1 $(nongrey 3 1), 3/2 $(nongrey 3 2), 3/3 $(nongrey 3 3)"

# pixel SHOT X Y: the colour at a screen point, as #RRGGBB.
pixel() { convert "$1" -crop "1x1+$2+$3" +repage txt:- | tail -n 1 | grep -oE '#[0-9A-F]{6}' | head -1; }
# Strip 3 at x = 50 asks for index 2, behind its two actions: the caret's
# inside covers x 47 to 50 there. The lit trash glows inside its edge.
caret_at=$(at 3 48 12)
trash_at="$((x + 10)) $((y + ProceduresPanelTop + 10))"
caret=FFDC00
glow=FFEC96
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool mousemove $(at 3 12 12) mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove $(at 3 $((12 + 38 * step / 4)) 12)
  sleep 0.05
done
seen=""
for _ in $(seq 1 20); do
  import -window root "$work/held.png"
  seen=$(pixel "$work/held.png" $caret_at)
  [ "$seen" = "#$caret" ] && break
  sleep 0.1
done
[ "$seen" = "#$caret" ] || fail "no caret in the gap behind the last action of strip 3: $seen"
xdotool mousemove $((x + 28)) $((y + ProceduresPanelTop + 100))
sleep 0.1
xdotool mousemove $((x + 28)) $((y + ProceduresPanelTop + 101))
for _ in $(seq 1 20); do
  import -window root "$work/held.png"
  seen=$(pixel "$work/held.png" $trash_at)
  [ "$seen" = "#$glow" ] && break
  sleep 0.1
done
[ "$seen" = "#$glow" ] || fail "the trash did not light up under a strip action: $seen"
[ "$(pixel "$work/held.png" $caret_at)" != "#$caret" ] || fail "the caret stayed when the drag left the strip"
xdotool key Escape
sleep 0.2
xdotool mouseup 1
sleep 0.3
import -window root "$work/after.png"
[ "$(pixel "$work/after.png" $trash_at)" != "#$glow" ] || fail "the trash stayed lit after Esc"
[ "$(pixel "$work/after.png" $caret_at)" != "#$caret" ] || fail "a caret stayed after Esc"
cp "$work/after.png" "$work/shot.png"
[ "$(nongrey 3 1)" -ge 100 ] && [ "$(nongrey 3 2)" -ge 100 ] && [ "$(nongrey 3 3)" -eq 0 ] ||
  fail "Esc let go, yet strip 3 changed: $(nongrey 3 1), $(nongrey 3 2), $(nongrey 3 3)"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
