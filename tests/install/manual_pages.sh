#!/bin/bash
# The manual pages format without a warning, the installed ones are the
# same pages, and together they name every subcommand and option that the
# README documents.
set -u
. "$(dirname "$0")/common.bash"
make_work

for page in tuvik.1 tuvik-cli.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -ww -man -Tutf8 -z "$desktop/$page" 2>&1)
  [ -z "$warnings" ] || fail "$page: $warnings"
  zcat "$build/desktop/man/$page.gz" | cmp -s - "$desktop/$page" || fail "the built $page.gz is stale"
  # Plain text on long lines, unhyphenated, so that every option stays whole.
  groff -man -Tascii -P-cbou -rLL=300n -rHY=0 "$desktop/$page" >>"$work/pages.txt" 2>/dev/null
done

# The README's options (but cmake's) and the subcommands of its usage block.
options=$(grep -v cmake "$src/README.md" | grep -oE -- '--[a-z][a-z-]+' | sort -u)
subcommands=$(grep -oE '^ +tuvik-cli [a-z]+' "$src/README.md" | awk '{print $2}' | sort -u)
[ -n "$options" ] && [ -n "$subcommands" ] || fail "read nothing from README.md"
for word in $options --help --version; do
  grep -q -- "$word" "$work/pages.txt" || fail "the manual pages do not mention $word"
done
for word in $subcommands; do
  grep -qE "^ +$word( |$)" "$work/pages.txt" || fail "tuvik-cli(1) does not describe $word"
done
echo "PASS"
