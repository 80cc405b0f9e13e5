#!/bin/sh
# Grabs the shell's screens at 1024x768 and 1920x1080 to PNG, to look at them.
# usage: scripts/view_gallery.sh [OUTPUT_DIR]   (after a build)
set -e
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_CACHE_HOME="${XDG_CACHE_HOME:-$PWD/build/cache}"
g=${GALLERY:-build/tests/ui/views/view_gallery}
out=${1:-build/gallery}
mkdir -p "$out"
for s in 1024x768 1920x1080; do
  $g $s $out/main-$s.png BarreIcone Titre BT1 BT2 BT3 BT4 BT5
  for k in 1 3; do $g $s $out/menu$k-$s.png panel MenuCat@$k BtBack; done
  $g $s $out/configL4-$s.png ConfigL4
  $g $s $out/configA1-$s.png ConfigA1
  $g $s $out/exoL4-$s.png band:1 TopL4 BtQuitterExo ExoL4
  $g $s $out/exoA2-$s.png band:3 TopA2 BtQuitterExo ExoA2
  $g $s $out/lecon-$s.png band:5 Top1CM BtQuitterExo ExoCC1
  $g $s $out/confirmation-$s.png band:2 TopM4 BtQuitterExo ExoM4 veil Confirmation
  $g $s $out/loaderror-$s.png LoadError
  $g $s $out/bilan-$s.png Bilan
done
