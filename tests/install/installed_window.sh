#!/bin/bash
# Installed into a scratch prefix, the window starts on a virtual screen
# with an installed example from another folder, and names itself as its
# menu entry says, so that a desktop matches the two.
set -u
. "$(dirname "$0")/common.bash"
. "$src/tests/x11/common.bash"
in_xvfb 1024x768 "$0" "$@"
make_work
prefix=$work/prefix
install_into "$prefix"
export XDG_CONFIG_HOME=$work/config
mkdir "$work/elsewhere"
cd "$work/elsewhere" || fail "no folder"

tuvik=$prefix/bin/tuvik
start_tuvik "$work/out" "$prefix/share/tuvik/examples/house.tvk"
title=$(xdotool getwindowname "$win")
[ "$title" = "Tuvik: Sketchbench - house.tvk" ] || fail "the window is called '$title'"
wm_class=$(xprop -id "$win" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop/$app_id.desktop")
[[ $wm_class == *"\"$startup_class\""* ]] || fail "WM_CLASS is $wm_class, the menu entry expects $startup_class"
kill "$pid"
wait "$pid" 2>/dev/null
echo "PASS"
