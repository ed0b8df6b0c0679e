#!/bin/bash
# A program opened in the window runs with its folder as the current one.
# Libraries planted there never run, whatever empty or relative entries
# LD_LIBRARY_PATH holds, and after a Play Sound SIGTERM and SIGINT still end
# the window. One row per case: name, LD_LIBRARY_PATH (unset when empty),
# the program folder's subfolder that holds the planted libraries (none for
# -), the signal.
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

here=$(cd "$(dirname "$0")/../.." && pwd)
planted="$(dirname "$cli")/planted"
[ -e "$planted/libSDL2-2.0.so.0" ] || { echo "FAIL: no planted libraries in $planted"; exit 1; }
make_work
# Without job control a background command starts with SIGINT ignored.
set -m

cases=(
  "sound-then-term||-|TERM"
  "sound-then-int||-|INT"
  "trailing-empty-entry|/opt/x:|.|TERM"
  "leading-empty-entry|:/opt/x|.|INT"
  "relative-entry|lib:/opt/x|lib|TERM"
)

# A program file of version 2: plays a sound, loads both kinds of metafile,
# saves its picture as a sign that it got there, then turns for ever.
write_program() {
  local valued=(5051 long.wav 6031 blue.wmf 6031 red.emf 6032 played.bmp)
  {
    printf 'VERSION\r\n2\r\n\r\nPROCEDURE\r\n5\r\n\r\n'
    for ((i = 0; i < ${#valued[@]}; i += 2)); do
      printf '%6d\r\n0\r\n%s\r\n\r\n' "${valued[i]}" "${valued[i + 1]}"
    done
    printf '%6d\r\n' 10002
    printf '\r\nPROCEDURE\r\n2\r\n\r\n%6d\r\n%6d\r\n' 118 10002
    for _ in 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
  } >"$1"
}

for row in "${cases[@]}"; do
  IFS='|' read -r name libraries plantedIn signal <<<"$row"
  folder="$work/$name/class"
  mkdir -p "$folder" "$work/$name/start"
  if [ "$plantedIn" != - ]; then
    mkdir -p "$folder/$plantedIn"
    cp "$planted"/lib* "$folder/$plantedIn/"
  fi
  cp "$TUVIK_TEST_DATA/sounds/long-440hz.wav" "$folder/long.wav"
  cp "$TUVIK_TEST_DATA/images/blue-rect-40x24.wmf" "$folder/blue.wmf"
  cp "$TUVIK_TEST_DATA/images/red-rect-40x24.emf" "$folder/red.emf"
  write_program "$folder/main.tvk"
  marker="$work/$name.ran"
  cd "$work/$name/start" || exit 1

  export TUVIK_PLANTED_MARKER="$marker"
  [ -n "$libraries" ] && export LD_LIBRARY_PATH="$libraries"
  start_tuvik out ../class/main.tvk
  unset TUVIK_PLANTED_MARKER LD_LIBRARY_PATH
  sleep 0.3
  xdotool mousemove $(button_point "$FastBtnLeft") click 1   # Run Fast
  for _ in $(seq 1 100); do
    [ -e "$folder/played.bmp" ] && break
    sleep 0.1
  done
  [ -e "$marker" ] && fail "$name: planted libraries ran: $(tr '\n' ' ' <"$marker")"
  [ -e "$folder/played.bmp" ] || fail "$name: the program did not get past its sound"
  kill -"$signal" "$pid"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: SIG$signal did not end the window after a sound"
  wait "$pid" 2>/dev/null
done
echo "PASS"
