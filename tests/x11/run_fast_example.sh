#!/bin/bash
# An example program started from the command line and run with a click on
# Run Fast: once the run has ended, the picture on the screen is exactly the
# one the headless runner draws for the same program (cursor hidden first).
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

here=$(cd "$(dirname "$0")/../.." && pwd)
make_work
cp "$here/examples/house.tvk" "$work/"
cd "$work" || exit 1
"$cli" run --picture expected.png house.tvk >cli.out 2>&1 || { echo "FAIL: tuvik-cli run"; cat cli.out; exit 1; }

start_tuvik out house.tvk
sleep 0.5

# The small picture's place in the window.
px=$((x + SmallPanelLeft + SmallImageLeft))
py=$((y + PanelsTop + SmallImageTop))
shot() {
  import -window root shot.png &&
    convert shot.png -crop "${SmallImageWidth}x${SmallImageHeight}+$px+$py" +repage -type TrueColor picture.png
}
differing() { compare -metric AE picture.png expected.png null: 2>&1 | cut -d' ' -f1; }

# Nothing drawn yet: the picture differs from the house.
shot || fail "no screenshot"
[ "$(differing)" -gt 1000 ] || fail "the house is on the screen before the run"

xdotool mousemove $(button_point "$CursorBtnLeft") click 1   # Show Cursor: hide it
sleep 0.2
xdotool mousemove $(button_point "$FastBtnLeft") click 1   # Run Fast
ok=0
for _ in $(seq 1 40); do
  sleep 0.25
  shot || continue
  n=$(differing)
  if [ "$n" = 0 ]; then ok=1; break; fi
done
[ "$ok" = 1 ] || fail "the picture on the screen differs from the drawn one in $n pixels"
# A few pixels by hand: sky, roof, wall and grass.
colours=$(convert picture.png -format '%[pixel:p{5,5}] %[pixel:p{160,100}] %[pixel:p{120,150}] %[pixel:p{10,230}]' info:)
[ "$colours" = "srgb(183,219,255) srgb(255,0,0) srgb(255,255,0) srgb(0,255,0)" ] || fail "unexpected colours: $colours"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
