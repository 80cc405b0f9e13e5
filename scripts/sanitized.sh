#!/bin/sh
# Runs a program of the sanitizer build (build-sanitizers/) on the real display, with the options
# the test suite uses, but those that a display's OpenGL driver cannot bear:
# - the fast unwinder for allocations: the slow one (fast_unwind_on_malloc=0, which the suite
#   needs headless to see whole stacks through Qt) unwinds each of the driver's many allocations
#   and the program does not get past its first frames for minutes;
# - the Mesa driver loaded from the start: it is unloaded at exit, before the leak check, and the
#   blocks its globals held look leaked from an unknown module; kept loaded, they are reachable.
# An error, or a leak, makes the exit status non-zero as in the suite.
#   ./scripts/sanitized.sh [PROGRAM [OPTIONS...]]   (default: build-sanitizers/convertis)
set -eu
ici=$(cd "$(dirname "$0")/.." && pwd)
programme=${1:-$ici/build-sanitizers/convertis}
[ $# -eq 0 ] || shift
[ -x "$programme" ] || { echo "no $programme: build build-sanitizers first (README)" >&2; exit 2; }
asan=$(ldd "$programme" | awk '/libasan/ {print $3}')
[ -n "$asan" ] || { echo "$programme is not built with AddressSanitizer" >&2; exit 2; }
precharges=$asan
pilote="$(dirname "$(ldd "$programme" | awk '/libQt6Core/ {print $3}')")/dri/swrast_dri.so"
[ ! -f "$pilote" ] || precharges="$precharges $pilote"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$ici/tests/sanitizers/asan.supp${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$ici/tests/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
LD_PRELOAD="$precharges${LD_PRELOAD:+ $LD_PRELOAD}" exec "$programme" "$@"
