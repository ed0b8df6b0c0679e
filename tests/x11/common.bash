# Shared by the scripts that start the real program on a virtual X screen.
# (Not a test itself: ctest runs only the *.sh files here.)

# The window's geometry (StripLeft, ProceduresPanelTop, ...), made from ui/window/geometry.h.
# shellcheck disable=SC1090
. "${TUVIK_GEOMETRY:?TUVIK_GEOMETRY names the geometry file the build makes}"

# strip_point N SX SY: the screen point at (SX, SY) inside strip N of the
# window whose top-left corner is at x, y.
strip_point() {
  echo "$((x + StripLeft + $2)) $((y + ProceduresPanelTop + StripTop + StripPitch * ($1 - 1) + $3))"
}

# cell_nongrey SHOT N CELL: how many pixels of the 22 x 22 square of cell
# CELL of strip N in the screenshot SHOT are not the strip's grey.
cell_nongrey() {
  local sx=$((x + StripLeft + 2 + CellWidth * ($3 - 1)))
  local sy=$((y + ProceduresPanelTop + StripTop + StripPitch * ($2 - 1) + 2))
  convert "$1" -crop "22x22+$sx+$sy" +repage txt:- | tail -n +2 | grep -vc '#808080'
}

# button_point LEFT: the screen point at the middle of the button-bar button
# whose left edge is LEFT.
button_point() {
  echo "$((x + $1 + ButtonSize / 2)) $((y + ButtonTop + ButtonSize / 2))"
}

# small_picture_is EXPECTED: waits up to 10 s for the small picture of the
# window at x, y to equal the PNG EXPECTED pixel for pixel (screenshots in
# shot.png and picture.png of the current folder). Sets differing to the
# pixels that differed at the last look; returns 1 when they never matched.
small_picture_is() {
  local px=$((x + SmallPanelLeft + SmallImageLeft)) py=$((y + PanelsTop + SmallImageTop))
  differing=""
  for _ in $(seq 1 40); do
    sleep 0.25
    import -window root shot.png || continue
    convert shot.png -crop "${SmallImageWidth}x${SmallImageHeight}+$px+$py" +repage -type TrueColor picture.png
    differing=$(compare -metric AE picture.png "$1" null: 2>&1 | cut -d' ' -f1)
    [ "$differing" = 0 ] && return 0
  done
  return 1
}

# in_xvfb SIZE SCRIPT ARGS...: runs SCRIPT again inside xvfb-run on a screen
# of SIZE (WIDTHxHEIGHT), unless it already runs there.
in_xvfb() {
  local size=$1
  shift
  if [ "${TUVIK_IN_XVFB:-}" != 1 ]; then
    TUVIK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" bash "$@"
  fi
}

# wait_for_main_window: waits up to 10 s for the main window, then sets
# win (its id) and x, y (its top-left corner on the screen). Calls the
# script's own fail when it does not appear.
wait_for_main_window() {
  win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name '^Tuvik: Sketchbench( - .*)?( \*)?$' 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "the main window did not appear"
  x=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {print $4}')
  y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y:/ {print $4}')
}

# make_work: sets work to a fresh folder, removed when the script ends.
make_work() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# start_tuvik OUT ARGS...: starts the program with ARGS, its output going to
# OUT, sets pid and a fail that shows OUT and stops the program, then waits
# for the main window.
start_tuvik() {
  tuvik_out=$1
  shift
  "$tuvik" "$@" >"$tuvik_out" 2>&1 &
  pid=$!
  fail() {
    echo "FAIL: $*"
    cat "$tuvik_out"
    kill "$pid" 2>/dev/null
    exit 1
  }
  wait_for_main_window
}
