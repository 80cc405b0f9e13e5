#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, ASan+UBSan) and runs each one for the
# given number of seconds, on a corpus kept in build-fuzz/corpus/<target> and seeded from data/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default: 60 s, every target
# A crash, a hang or a broken invariant fails the run; the input is left in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
secondes="${1:-60}"
shift || true

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DCONVERTIS_FUZZ=ON >/dev/null
cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  for source in tests/fuzz/fuzz_*.cpp; do cibles+=("$(basename "$source" .cpp)"); done
fi
cmake --build build-fuzz -j "$(nproc)" --target "${cibles[@]}"

mkdir -p build-fuzz/crashes
python3 tests/fuzz/graines.py . build-fuzz/corpus
for cible in "${cibles[@]}"; do
  corpus="build-fuzz/corpus/$cible"
  mkdir -p "$corpus"
  journal="build-fuzz/$cible.log"
  # One input running for 10 s is a hang; -rss_limit_mb catches memory that runs away.
  if ! "build-fuzz/tests/fuzz/$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/"$cible"- "$corpus" >"$journal" 2>&1; then
    tail -n 40 "$journal"
    echo "$cible: FAILED (input in build-fuzz/crashes/)" >&2
    exit 1
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal")
  echo "$cible: ${executions:-0} executions in ${secondes} s, corpus of $(ls "$corpus" | wc -l) inputs"
done
