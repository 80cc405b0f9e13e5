#!/usr/bin/env bash
# Sets up a Debian 12 machine for Convertis, builds it, then runs it or its tests.
#   ./setup.sh run [options]   start the trainer (options go to the program)
#   ./setup.sh classe [photos] start the teacher's program (photos or folders to read)
#   ./setup.sh test            run every test headless
#   ./setup.sh build           only install and build
#   ./setup.sh package         build the Debian package build/convertis_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev libqt6svg6
  qt6-base-private-dev qt6-declarative-private-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtquick-templates qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libqrcodegencpp-dev
  fonts-sil-andika zbar-tools xvfb xauth hunspell hunspell-fr grammalecte-cli python3
  dpkg-dev file lintian appstream desktop-file-utils
  at-spi2-core python3-pyatspi dbus-daemon dbus-x11 xdotool
  clang libclang-rt-14-dev clang-format
  libzbar-dev qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good gstreamer1.0-libav imagemagick ffmpeg
  qt6-translations-l10n poppler-utils
  qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher espeak-ng speech-dispatcher-espeak-ng
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  install_packages
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j "$(nproc)"
}

# The checks that read the sources or the package rather than run our code (layout, French,
# QML lint, layers, settings, package): the first run has made them, the sanitized run skips them.
SANS_CODE_SOUS_SANITIZERS='^(mise_en_forme|orthographe|grammaire|typographie|noms_lisibles|qmllint|reglages_construction|metadonnees.*|paquet_.*|couches_.*)$'

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any error,
# and any leak outside Qt's own caches, fails its test.
sanitized_tests() {
  cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Release -DCONVERTIS_SANITIZE=ON >/dev/null
  cmake --build build-sanitizers -j "$(nproc)"
  # Qt is built without frame pointers, so the fast unwinder stops a stack at Qt's first frame.
  # The tests that draw Qt Quick scenes (label "scene") leave Qt's picture caches, which the
  # suppressions recognise by the Qt code a few frames up: those trace their allocations with
  # the slow unwinder, 10 frames deep (the whole stack took twice as long). The others keep the
  # fast unwinder, and any leak fails them.
  sanitized_ctest "fast_unwind_on_malloc=0:malloc_context_size=10" -L scene -LE bureau
  sanitized_ctest "fast_unwind_on_malloc=1" -LE 'bureau|scene'
}

# One pass of the sanitized suite: the unwinder's options, then ctest's selection.
sanitized_ctest() {
  local unwinder=$1
  shift
  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:$unwinder \
  LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp":print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  XDG_CACHE_HOME="$PWD/build-sanitizers/cache" \
    ctest --test-dir build-sanitizers --output-on-failure -j "$(nproc)" -E "$SANS_CODE_SOUS_SANITIZERS" \
      "$@"
}

headless_env() {
  export QT_QPA_PLATFORM=offscreen
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
  chmod 700 "$XDG_RUNTIME_DIR"
  export XDG_CACHE_HOME="${XDG_CACHE_HOME:-$PWD/build/cache}"
}

case "${1:-run}" in
  build) build ;;
  run) shift || true; build; exec ./build/convertis "$@" ;;
  classe) shift || true; build; exec ./build/classe/convertis-classe "$@" ;;
  test)
    build; headless_env
    ctest --test-dir build --output-on-failure -j "$(nproc)"
    sanitized_tests
    # Each fuzz target briefly; scripts/fuzz.sh SECONDS runs them longer.
    ./scripts/fuzz.sh 60
    ;;
  package) build; cpack --config build/CPackConfig.cmake -B build ;;
  *) echo "usage: $0 run|classe|test|build|package" >&2; exit 2 ;;
esac
