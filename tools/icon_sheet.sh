#!/bin/bash
# Builds and runs the contact-sheet renderer. Usage: tools/icon_sheet.sh [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/tuvik-icons}
bin=$(mktemp -d)/icon_sheet
sources=("$root"/tools/icon_sheet.cpp "$root"/ui/palette/icons.cpp "$root"/ui/palette/icons_paint.cpp "$root"/ui/palette/command_icons.cpp "$root"/ui/palette/palette_layout.cpp)
defs=()
if [ -f "$root/model/commands.cpp" ]; then
  sources+=("$root/model/commands.cpp")
  defs+=(-DTUVIK_WITH_TABLE)
fi
g++ -std=c++20 -O1 -fPIC "${defs[@]}" -I"$root" $(pkg-config --cflags Qt6Widgets) "${sources[@]}" \
  -o "$bin" $(pkg-config --libs Qt6Widgets)
QT_QPA_PLATFORM=offscreen "$bin" "$out"
