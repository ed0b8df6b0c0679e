#!/bin/bash
# A program opened from the command line while the current folder is another
# one finds the files beside it: its picture is drawn and its saved picture
# lands beside it, exactly as the headless runner does with
# --in-program-folder.
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

here=$(cd "$(dirname "$0")/../.." && pwd)
make_work
mkdir -p "$work/class/anna" "$work/elsewhere" "$work/expected"
cp "$here/examples/words.tvk" "$here/examples/smile.bmp" "$work/class/anna/"
cp "$here/examples/words.tvk" "$here/examples/smile.bmp" "$work/expected/"
(cd "$work/expected" && "$cli" run --picture expected.png words.tvk >cli.out 2>&1) ||
  { echo "FAIL: tuvik-cli run"; cat "$work/expected/cli.out"; exit 1; }

cd "$work/elsewhere" || exit 1
start_tuvik out ../class/anna/words.tvk
sleep 0.5

px=$((x + SmallPanelLeft + SmallImageLeft))
py=$((y + PanelsTop + SmallImageTop))
shot() {
  import -window root shot.png &&
    convert shot.png -crop "${SmallImageWidth}x${SmallImageHeight}+$px+$py" +repage -type TrueColor picture.png
}
differing() { compare -metric AE picture.png "$work/expected/expected.png" null: 2>&1 | cut -d' ' -f1; }

xdotool mousemove $(button_point "$CursorBtnLeft") click 1   # Show Cursor: hide it
sleep 0.2
xdotool mousemove $(button_point "$FastBtnLeft") click 1   # Run Fast
ok=0
for _ in $(seq 1 40); do
  sleep 0.25
  xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && fail "an error box appeared"
  shot || continue
  n=$(differing)
  if [ "$n" = 0 ]; then ok=1; break; fi
done
[ "$ok" = 1 ] || fail "the picture on the screen differs from the drawn one in $n pixels"
[ -f "$work/class/anna/words.bmp" ] || fail "the saved picture is not beside the program"
[ -e "$work/elsewhere/words.bmp" ] && fail "the saved picture landed in the starting folder"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
