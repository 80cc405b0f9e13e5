#!/usr/bin/env bash
# Every C++ file of ours is laid out as .clang-format says: prints what differs, fails if anything.
set -euo pipefail
cd "$1"
find model platform screens views shell classe tests bench packaging \
    \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run --Werror
