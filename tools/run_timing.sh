#!/bin/bash
# Times a fast run of 100,000 "Draw Line" and "Rotate Right 6" actions in the
# window on a virtual screen against the headless runner, and the time from a
# click on Stop to the idle state. The runner is also timed on an empty
# program, so that its run can be told apart from its start-up; the window
# runs once more with the turtle's cursor off, as the runner has it.
# Usage: tools/run_timing.sh [BUILD_DIR [ZOOM_PERCENT [full]]] ("full": on the large picture)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
zoom=${2:-100}
full=${3:-}
cmake --build "$build" --target tuvik_run_timing tuvik-cli >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Repeat 50000 times a block of Draw Line and Rotate Right 6.
{
  printf 'VERSION\r\n2\r\n'
  printf '\r\nPROCEDURE\r\n5\r\n\r\n  5301\r\n0\r\n50000\r\n\r\n  3001\r\n   102\r\n   118\r\n  3002\r\n'
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >"$work/lines.tvk"
{
  printf 'VERSION\r\n2\r\n'
  for _ in 1 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >"$work/empty.tvk"
# Median of five whole processes, in milliseconds.
runner() {
  local times=()
  for _ in 1 2 3 4 5; do
    local start=$(date +%s%N)
    "$build/tuvik-cli" run "$1" >/dev/null
    times+=($((($(date +%s%N) - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 3p
}
lines=$(runner "$work/lines.tvk")
empty=$(runner "$work/empty.tvk")
echo "tuvik-cli run: $lines ms, an empty program $empty ms, the run alone $((lines - empty)) ms (medians of 5)"
# A zoomed window needs a screen it fits on (300%: 2334 x 1608).
screen=1024x768
[ "$zoom" -gt 100 ] && screen=2560x1800
for i in 1 2 3; do
  xvfb-run -a -s "-screen 0 ${screen}x24" "$build/tuvik_run_timing" "$work/lines.tvk" 150 "$zoom" "${full:-small}" 2>/dev/null
done
echo "cursor off:"
xvfb-run -a -s "-screen 0 ${screen}x24" "$build/tuvik_run_timing" "$work/lines.tvk" 150 "$zoom" "${full:-small}" nocursor 2>/dev/null
