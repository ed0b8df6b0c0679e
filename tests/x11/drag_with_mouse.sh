#!/bin/bash
# Editing with the real mouse: an action dragged from strip 1 to strip 3
# moves there, and a Ctrl-drag behind itself copies it.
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
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
