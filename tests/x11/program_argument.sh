#!/bin/bash
# Started with a program file, the window shows that program's actions in
# its strips: the cells that hold actions carry pictures, the others stay
# plain grey.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

make_work
# Procedure 1: three actions; procedure 2: one; procedures 3-6 empty.
printf 'VERSION\r\n2\r\n' >"$work/p.tvk"
{
  printf '\r\nPROCEDURE\r\n3\r\n\r\n     1\r\n   201\r\n   101\r\n'
  printf '\r\nPROCEDURE\r\n1\r\n\r\n  5401\r\n0\r\n500\r\n\r\n'
  for _ in 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >>"$work/p.tvk"

start_tuvik "$work/out" "$work/p.tvk" "$work/ignored.tvk"
xdotool search --onlyvisible --name '^Tuvik$' >/dev/null 2>&1 && fail "a message box appeared"

# Pixels of a cell's 22 x 22 square that are not the strip's grey.
nongrey() { cell_nongrey "$work/shot.png" "$@"; }
check() {
  import -window root "$work/shot.png" || { problem="no screenshot"; return 1; }
  for cell in "1 1" "1 2" "1 3" "2 1"; do
    n=$(nongrey $cell)
    [ "$n" -ge 100 ] || { problem="strip/cell $cell shows no picture ($n pixels)"; return 1; }
  done
  for cell in "1 4" "2 2" "3 1" "6 1" "6 28"; do
    n=$(nongrey $cell)
    [ "$n" -eq 0 ] || { problem="strip/cell $cell should be empty grey ($n pixels)"; return 1; }
  done
}
# The first paint may still be on its way on a busy machine.
ok=0
for _ in $(seq 1 20); do
  if check; then ok=1; break; fi
  sleep 0.25
done
[ "$ok" = 1 ] || fail "$problem"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
