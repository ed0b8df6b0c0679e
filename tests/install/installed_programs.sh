#!/bin/bash
# Installed into a scratch prefix, the programs run from any folder: both
# name their version, the installed tuvik-cli finds its GUI library in the
# prefix's private folder (and never in the current folder or beside a
# child's program), and draws the installed examples exactly as the build
# tree's tuvik-cli draws the source examples.
set -u
. "$(dirname "$0")/common.bash"
make_work
prefix=$work/prefix
install_into "$prefix"
export QT_QPA_PLATFORM=offscreen

for file in bin/tuvik bin/tuvik-cli lib/tuvik/libtuvik_gui.so \
  share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/mime/packages/$app_id.xml share/thumbnailers/$app_id.thumbnailer share/icons/hicolor/scalable/apps/$app_id.svg \
  share/icons/hicolor/256x256/apps/$app_id.png share/man/man1/tuvik.1.gz share/man/man1/tuvik-cli.1.gz \
  share/tuvik/screenshots/flower.png share/doc/tuvik/copyright share/doc/tuvik/changelog.gz \
  share/tuvik/examples/flower.tvk share/tuvik/examples/smile.bmp share/tuvik/examples/guide/201.tvk; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ ! -e "$prefix/bin/libtuvik_gui.so" ] || fail "the GUI library lies among the programs"

mkdir "$work/elsewhere"
cd "$work/elsewhere" || fail "no folder"
# Both answer on a terminal without any display: the window's X11 platform
# would abort if tuvik made its application object first.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }
for program in tuvik tuvik-cli; do
  got=$(no_display "$prefix/bin/$program" --version) || fail "$program --version exits $?"
  [ "$got" = "$program $version" ] || fail "$program --version prints '$got'"
done
no_display "$prefix/bin/tuvik" --help >"$work/help" 2>"$work/help.err" || fail "tuvik --help exits $?"
grep -q '^Usage: tuvik \[PROGRAM.tvk\]$' "$work/help" || fail "tuvik --help prints: $(cat "$work/help")"
[ ! -s "$work/help.err" ] || fail "tuvik --help writes to stderr: $(cat "$work/help.err")"

# Each row: a name and the run's options. Text, wide lines, picture files
# and the picture itself all need the GUI library.
cp -r "$src/examples" "$work/source-examples"
cases=(
  "flower|--seed 7"
  "tree|--seed 7 --large"
  "words|--seed 7 --in-program-folder"
  "night-sky|--seed 3 --in-program-folder"
)
for row in "${cases[@]}"; do
  name=${row%%|*}
  read -ra options <<<"${row#*|}"
  (cd "$work/source-examples" && "$build/tuvik-cli" run "${options[@]}" --picture "$work/$name-build.png" "$name.tvk") ||
    fail "$name: the build tree's tuvik-cli exits $?"
  "$prefix/bin/tuvik-cli" run "${options[@]}" --picture "$work/$name-installed.png" \
    "$prefix/share/tuvik/examples/$name.tvk" 2>"$work/$name.err" ||
    fail "$name: the installed tuvik-cli exits $?: $(cat "$work/$name.err")"
  cmp -s "$work/$name-build.png" "$work/$name-installed.png" || fail "$name: the pictures differ"
done

# Without its private folder the installed tuvik-cli refuses a copy of the
# library in the current folder and beside the program.
mv "$prefix/lib/tuvik" "$work/moved"
cp "$work/moved/libtuvik_gui.so" "$work/elsewhere/"
cp "$work/moved/libtuvik_gui.so" "$prefix/share/tuvik/examples/"
"$prefix/bin/tuvik-cli" run --in-program-folder --picture "$work/refused.png" \
  "$prefix/share/tuvik/examples/flower.tvk" >"$work/refused.out" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "tuvik-cli ran with a library from the current folder"
grep -q 'Cannot load libtuvik_gui.so' "$work/refused.out" || fail "refused with: $(cat "$work/refused.out")"
[ ! -e "$work/refused.png" ] || fail "a picture was written without the library"

# The whole prefix can move: the library is found from the program itself.
mv "$work/moved" "$prefix/lib/tuvik"
mv "$prefix" "$work/moved-prefix"
"$work/moved-prefix/bin/tuvik-cli" run --seed 7 --picture "$work/moved.png" \
  "$work/moved-prefix/share/tuvik/examples/flower.tvk" || fail "the moved prefix's tuvik-cli exits $?"
cmp -s "$work/flower-build.png" "$work/moved.png" || fail "the moved prefix draws another picture"
echo "PASS"
