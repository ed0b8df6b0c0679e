#!/usr/bin/env bash
# Apply the house naming rule to a Tuvik checkout. Run at the checkout's root:
#   bash tools/rename/apply.sh            # everything, with build and tests
#   NO_TESTS=1 bash tools/rename/apply.sh # skip the final ctest run
# See README.md beside this script.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(pwd)"
BUILD="${BUILD:-build}"
JOBS="${JOBS:-2}"
WORK="$ROOT/$BUILD/rename"
export CMAKE_CXX_COMPILER_LAUNCHER=ccache

say() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

[ -f CMakeLists.txt ] && [ -d .git ] || { echo "run me at the root of a Tuvik checkout" >&2; exit 2; }
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "the work tree has uncommitted changes; commit or stash them first" >&2; exit 2
fi

configure_and_build() {
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
  nice -n 5 cmake --build "$BUILD" -j "$JOBS" "$@"
}

# ---------------------------------------------------------------- 1. files
say "1. file renames"
moved=0
while read -r from to; do
  case "$from" in ''|'#'*) continue;; esac
  if [ -e "$from" ] && [ ! -e "$to" ]; then git mv "$from" "$to"; moved=1; echo "  $from -> $to"; fi
done < "$HERE/files.map"
if [ "$moved" = 1 ]; then
  git commit -q -m "Rename files after their classes" -m "Content unchanged, so that git log --follow keeps each file's history."
fi
python3 "$HERE/textual.py" stems "$HERE/files.map"

# ------------------------------------------------- 2. the dynamic rename
say "2. build once so that compile_commands.json and the moc files match the tree"
[ -f .clang-tidy ] || cp "$HERE/dot-clang-tidy" .clang-tidy
configure_and_build
mkdir -p "$WORK"

say "3. readability-identifier-naming over every translation unit"
# The fixed map's class names get their own names below, not the case fix.
overrides="$WORK/overrides.txt"
cp "$HERE/overrides.txt" "$overrides"
grep -vE '^\s*(#|$)' "$HERE/names.map" | awk '{print $1" -"}' >> "$overrides"
# The fixes depend only on the tree: a second run over the same commit
# (after adding overrides) reuses them.
stamp="$(git rev-parse HEAD) $(git diff HEAD | sha1sum | cut -c1-12)"
if [ -f "$WORK/all-fixes.yaml" ] && [ "$(cat "$WORK/fixes.stamp" 2>/dev/null)" = "$stamp" ]; then
  echo "  reusing $WORK/all-fixes.yaml"
else
  rm -rf "$WORK/fixes"; mkdir -p "$WORK/fixes"
  files=$(python3 "$HERE/tu_list.py" "$BUILD/compile_commands.json")
  # One clang-tidy per file, two at a time; each exports its own fixes.
  echo "$files" | nice -n 5 xargs -P "$JOBS" -I{} sh -c \
    'clang-tidy -p "$1" --quiet -checks="-*,readability-identifier-naming" \
       --export-fixes="$2/fixes/$(echo "$3" | tr / _).yaml" "$3" >/dev/null 2>&1 || true' _ "$BUILD" "$WORK" {}
  python3 "$HERE/merge_fixes.py" "$WORK/fixes" "$WORK/all-fixes.yaml"
  echo "$stamp" > "$WORK/fixes.stamp"
fi
rm -rf "$WORK/apply"; mkdir -p "$WORK/apply"
python3 "$HERE/tidy_fixes.py" "$WORK/all-fixes.yaml" "$overrides" "$WORK/apply/fixes.yaml" "$WORK/names.tsv"
clang-apply-replacements "$WORK/apply"
python3 "$HERE/textual.py" comments "$WORK/names.tsv"
python3 "$HERE/textual.py" local "$HERE/local.map"

say "4. fixed renames (classes, members)"
python3 "$HERE/textual.py" fixed "$HERE/names.map"
python3 "$HERE/textual.py" members "$HERE/members.map"

say "5. clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format -i

say "6. build"
if ! configure_and_build -- -k 0 > "$WORK/build.log" 2>&1; then
  grep -E "error:" "$WORK/build.log" | sort -u | head -60 || true
  echo "BUILD FAILED: see $WORK/build.log; the renames are in the work tree, not committed" >&2
  exit 1
fi

git add -A
git commit -q -m "Name types, functions, members and constants after one rule" \
  -m "Types PascalCase, functions and methods camelCase, button handlers onXClicked, private members with a trailing underscore, constants kPascalCase, enumerators PascalCase." || true

say "left for a person (from $WORK/names.tsv)"
grep -P '\tLEFT' "$WORK/names.tsv" || echo "  nothing"

if [ -z "${NO_TESTS:-}" ]; then
  say "7. tests"
  (cd "$BUILD" && ctest -j "$JOBS" --output-on-failure 2>&1 | tail -25)
fi
say "8. the check"
grep -rnE '\b(MainWindow|ValueDialog|InfoDialog|ListingWindow|Kids_)' --include='*.cpp' --include='*.h' . \
  --exclude-dir="$BUILD" && echo "OLD NAMES REMAIN" || echo "  no old names"
say "done"
