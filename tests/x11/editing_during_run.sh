#!/bin/bash
# With the real mouse during a long fast run: a right-click on a strip
# action opens nothing, drags from a strip to the trash and to another strip
# change nothing, and the strips look greyed. Stop brings them back at once,
# unchanged, and Quit then closes without the save question.
set -u
tuvik="$1"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

make_work
{
  printf 'VERSION\r\n2\r\n'
  # Repeat 100000000 times: Draw Line, Rotate Right 6.
  printf '\r\nPROCEDURE\r\n5\r\n\r\n  5301\r\n0\r\n100000000\r\n\r\n  3001\r\n   102\r\n   118\r\n  3002\r\n'
  # Wait 100 (a command with a value), Draw Square.
  printf '\r\nPROCEDURE\r\n2\r\n\r\n  5401\r\n0\r\n100\r\n\r\n   201\r\n'
  for _ in 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
} >"$work/p.tvk"

start_tuvik "$work/out" "$work/p.tvk"
sleep 0.5
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
before=$(windows)

nongrey() { cell_nongrey "$work/shot.png" "$@"; }
drag() {  # from-strip from-cell to-x to-y (screen)
  read -r fx fy <<<"$(strip_point "$1" $((CellWidth * ($2 - 1) + CellWidth / 2)) 12)"
  xdotool mousemove "$fx" "$fy" mousedown 1
  for step in 1 2 3 4 5 6; do
    xdotool mousemove $((fx + ($3 - fx) * step / 6)) $((fy + ($4 - fy) * step / 6))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

xdotool mousemove $(button_point "$FastBtnLeft") click 1
sleep 0.5
xdotool mousemove $(strip_point 2 12 12) click 3
sleep 0.5
[ "$(windows)" = "$before" ] || fail "a window opened on a right-click during the run"
drag 2 1 $((x + TrashWidth / 2)) $((y + ProceduresPanelTop + ProceduresPanelHeight / 2))
read -r tx ty <<<"$(strip_point 3 12 12)"
drag 2 1 "$tx" "$ty"
import -window root "$work/shot.png"
# An empty cell of a greyed strip is no longer the strip's grey.
[ "$(nongrey 3 1)" -gt 0 ] || fail "the strips do not look disabled during the run"

xdotool mousemove $(button_point "$StopBtnLeft") click 1
ok=0
for _ in $(seq 1 20); do
  import -window root "$work/shot.png"
  if [ "$(nongrey 3 1)" -eq 0 ] && [ "$(nongrey 2 1)" -ge 100 ] && [ "$(nongrey 2 2)" -ge 100 ] &&
     [ "$(nongrey 2 3)" -eq 0 ]; then ok=1; break; fi
  sleep 0.1
done
[ "$ok" = 1 ] || fail "after Stop: strips 2/1 $(nongrey 2 1), 2/2 $(nongrey 2 2), 2/3 $(nongrey 2 3), 3/1 $(nongrey 3 1)"
[ "$(windows)" = "$before" ] || fail "a window is open after the run"

# Unchanged: Quit closes at once, without asking to save.
xdotool mousemove $(button_point "$QuitBtnLeft") click 1
for _ in $(seq 1 30); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Quit asked or did not close: the program counts as changed"
wait "$pid" 2>/dev/null
echo "PASS"
