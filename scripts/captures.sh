#!/usr/bin/env bash
# Saves every screen of the trainer as PNG at 1024x768 and 1920x1080: ./scripts/captures.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build/captures}"
cmake --build build --target captures >/dev/null
for size in 1024x768 1920x1080; do QT_QPA_PLATFORM=offscreen ./build/tests/ui/captures "$dir" "$size"; done
ls "$dir"
