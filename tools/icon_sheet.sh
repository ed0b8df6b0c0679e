#!/bin/bash
# Builds and runs the contact-sheet renderer (the tuvik_icon_sheet target).
# Usage: tools/icon_sheet.sh [OUTPUT_DIR [BUILD_DIR]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/tuvik-icons}
build=${2:-$root/build}
cmake --build "$build" --target tuvik_icon_sheet >/dev/null
QT_QPA_PLATFORM=offscreen "$build/tuvik_icon_sheet" "$out"
