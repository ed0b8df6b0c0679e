#!/bin/bash
# The menu entry and the AppStream description pass their validators, and
# the files that name each other agree: the metainfo's launchable is the
# menu entry, both name the file type that the MIME description defines,
# the screenshots it lists are the ones the build makes, and its newest
# release, the package's changelog and the programs carry the project's
# version.
set -u
. "$(dirname "$0")/common.bash"

desktop-file-validate "$desktop/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$desktop/$app_id.metainfo.xml" || fail "appstreamcli validate"

entry() { sed -n "s/^$1=//p" "$desktop/$app_id.desktop"; }
[ "$(entry Exec)" = "tuvik %f" ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon is '$(entry Icon)'"
mime_type=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$desktop/$app_id.mime.xml")
[ "$mime_type" = application/x-tuvik-program ] || fail "the MIME description defines '$mime_type'"
[ "$(entry MimeType)" = "$mime_type;" ] || fail "the menu entry opens '$(entry MimeType)'"

metainfo() { xmllint --xpath "$1" "$desktop/$app_id.metainfo.xml"; }
[ "$(metainfo 'string(/component/id)')" = "$app_id" ] || fail "metainfo id"
[ "$(metainfo 'string(/component/launchable)')" = "$app_id.desktop" ] || fail "metainfo launchable"
[ "$(metainfo 'string(//provides/mediatype)')" = "$mime_type" ] || fail "metainfo mediatype"
[ "$(metainfo 'string(//releases/release[1]/@version)')" = "$version" ] ||
  fail "the newest AppStream release is not $version"
[ "$(dpkg-parsechangelog -l "$desktop/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's newest entry is not $version"

# The thumbnailer hooks tuvik-cli's thumbnail into file managers for the
# program type.
thumbnailer=$desktop/$app_id.thumbnailer
grep -qx "MimeType=$mime_type;" "$thumbnailer" || fail "thumbnailer MimeType"
grep -qx 'Exec=tuvik-cli thumbnail --size %s %i %o' "$thumbnailer" || fail "thumbnailer Exec"

# Each screenshot is a picture of the window that the build made.
shots=$(metainfo '//screenshot/image/text()' | sed 's|.*/||')
[ -n "$shots" ] || fail "no screenshots"
for shot in $shots; do
  png=$build/desktop/screenshots/$shot
  [ -f "$png" ] || fail "the build makes no screenshot $shot"
  size=$(identify -format '%wx%h' "$png") || fail "$shot is no picture"
  [ "${size%x*}" -ge 600 ] && [ "${size#*x}" -ge 400 ] || fail "$shot is only $size"
done

# The icons: every usual size, drawn at that size, for the program and its
# file type.
for size in 16 22 24 32 48 64 128 256; do
  for icon in $app_id application-x-tuvik-program; do
    png=$build/desktop/icons/${size}x$size/$icon.png
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || fail "icon $png"
  done
done

for program in "$build/tuvik" "$build/tuvik-cli"; do
  name=$(basename "$program")
  [ "$("$program" --version)" = "$name $version" ] || fail "$name --version prints '$("$program" --version)'"
done
echo "PASS"
