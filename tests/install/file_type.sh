#!/bin/bash
# Installed into a scratch prefix, the program file type is known by its
# name and by its first line, carries its own icon, and opens with Tuvik.
set -u
. "$(dirname "$0")/common.bash"
make_work
prefix=$work/prefix
install_into "$prefix"
share=$prefix/share
plain_desktop
export XDG_DATA_HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/config
type=application/x-tuvik-program
# query FILE DATA_DIRS: the type xdg-mime gives FILE.
query() { XDG_DATA_DIRS=$2 xdg-mime query filetype "$1"; }
cp "$share/tuvik/examples/flower.tvk" "$work/flower.tvk"
# The install itself brought the prefix's database up to date.
got=$(query "$work/flower.tvk" "$share")
[ "$got" = "$type" ] || fail "after the install flower.tvk is '$got'"

# The description alone, compiled into a scratch database, knows the type by
# name and by the first line.
mkdir -p "$work/data/mime/packages"
cp "$share/mime/packages/$app_id.xml" "$work/data/mime/packages/"
XDG_DATA_DIRS=$work/data update-mime-database "$work/data/mime" || fail "update-mime-database"
cp "$share/tuvik/examples/flower.tvk" "$work/no-extension"
cp "$src/tests/data/programs/v1/angle.tvk" "$work/version-one"
for file in flower.tvk no-extension version-one; do
  got=$(query "$work/$file" "$work/data")
  [ "$got" = "$type" ] || fail "$file is '$got'"
done
# Not a program: the first line must end in a carriage return right after
# VERSION, as the program reader wants it.
printf 'VERSION\n2\n' >"$work/newline-only"
printf 'VERSION\\r\r\n2\r\n' >"$work/backslash-r"
printf 'VERSIONS\r\n2\r\n' >"$work/longer-word"
for file in newline-only backslash-r longer-word; do
  got=$(query "$work/$file" "$work/data:/usr/share")
  [ "$got" != "$type" ] || fail "$file is taken for a program"
done

grep -qx "$type:application-x-tuvik-program" "$share/mime/icons" || fail "the type has no icon of its own"
for icon in "$share/icons/hicolor/scalable/mimetypes/application-x-tuvik-program.svg" \
  "$share/icons/hicolor/48x48/mimetypes/application-x-tuvik-program.png"; do
  [ -f "$icon" ] || fail "missing $icon"
done
got=$(XDG_DATA_DIRS=$share xdg-mime query default "$type")
[ "$got" = "$app_id.desktop" ] || fail "the type opens with '$got'"
echo "PASS"
