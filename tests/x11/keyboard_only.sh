#!/bin/bash
# Building, running, editing and saving a program with the keyboard alone:
# no pointer event at all. A Repeat 4x over a line and a quarter turn is
# put together from the palette with the arrow keys and Enter, run with F5
# and compared with the headless runner's picture; then an action is
# deleted, the deletion undone, another moved with Ctrl+Right, and the file
# Ctrl+S writes must hold exactly that program. The run gives the keys back
# to the icon that had them.
set -u
tuvik="$1"
cli="$2"
. "$(dirname "$0")/common.bash"
in_xvfb 1024x768 "$0" "$@"

make_work
cd "$work" || exit 1

# program CODES...: a program file whose first procedure holds CODES.
program() {
  printf 'VERSION\r\n2\r\n'
  printf '\r\nPROCEDURE\r\n%d\r\n\r\n' "$#"
  for code in "$@"; do printf '%6d\r\n' "$code"; done
  for _ in 2 3 4 5 6; do printf '\r\nPROCEDURE\r\n0\r\n\r\n'; done
}
# Repeat 4x, Begin Block, Draw Line, Rotate Right 90, End Block.
program 1013 3001 102 116 3002 >square.tvk
"$cli" run --picture expected.png square.tvk >cli.out 2>&1 || { echo "FAIL: tuvik-cli run"; cat cli.out; exit 1; }
# The window opens an empty program's file; Ctrl+S offers its name.
program >built.tvk

start_tuvik out built.tvk
sleep 0.5
xdotool windowfocus --sync "$win" 2>/dev/null

keys() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.05
  done
}
# The page tabs come after the button bar, which has the focus at first;
# back to the bar, where Show Cursor, the fifth button, hides the turtle
# as the headless runner's picture has none.
keys F6 shift+F6 Right Right Right Right Return
sleep 0.2
# On to the palette (past the page tabs; the Normal page shows), whose
# first icon takes the focus. Each Enter puts the icon's command at the
# current place of strip 1 and steps past it; the arrows follow the
# icons' places on the page.
keys F6 F6
keys Right Right Right Right Right Right Right Right Return   # Repeat 4x
keys Left Left Down Down Down Down Down Down Down Return      # Begin Block
keys Left Left Left Return                                    # Draw Line
keys Left Left Left Return                                    # Rotate Right 90
keys Right Right Right Right Right Right Right Return         # End Block

# saved_as CODES... WHEN: Ctrl+S, Enter on the offered name and Y to
# replace the file; it must then be the program of CODES.
saved_as() {
  local when=${*: -1}
  program "${@:1:$#-1}" >want.tvk
  keys ctrl+s
  sleep 0.5
  keys Return
  sleep 0.3
  keys y
  # No window manager here gives the focus back when the dialog closes, as
  # a desktop's does; the window keeps its own focused control.
  sleep 0.3
  xdotool windowfocus --sync "$win" 2>/dev/null
  for _ in $(seq 1 20); do
    sleep 0.2
    cmp -s built.tvk want.tvk && return 0
  done
  echo "wanted:"; od -c want.tvk | head -20
  echo "saved:"; od -c built.tvk | head -20
  fail "$when the saved file is not the program wanted"
}
saved_as 1013 3001 102 116 3002 "after building with the keys"

keys F5
small_picture_is expected.png || fail "the picture differs from the runner's in $differing pixels"
sleep 0.5

# The run gives the keys back where they were, on the palette's End Block:
# F6 twice goes on past the procedure buttons to the strips. Home, then to
# Draw Line, the third action.
keys F6 F6 Home Right Right Delete
saved_as 1013 3001 116 3002 "after Delete"
keys ctrl+z
saved_as 1013 3001 102 116 3002 "after Delete and Ctrl+Z"
# Undo leaves the place where it was: on Draw Line again.
keys Home Right Right ctrl+Right
saved_as 1013 3001 116 102 3002 "after Ctrl+Right"

kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
