#!/bin/sh
# What a run leaves behind, on a real X server with OpenGL and no D-Bus session: no process of
# its own (Qt's accessibility bridge would have D-Bus start a session bus that outlives the
# program), and nothing in the user's folders but the graphics driver's shader cache.
# usage: traces.sh PROGRAM
set -eu
programme=$1
if [ -z "${TRACES_SOUS_X:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
    TRACES_SOUS_X=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
mkdir -m 700 "$racine/maison" "$racine/run"
# Processes started by the run carry its environment, and so this mark.
marque="CONVERTIS_TRACES=$racine"
# Mesa takes its cache folder from XDG_CACHE_HOME, else from the password database, not HOME.
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_DATA_HOME -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND \
    HOME="$racine/maison" XDG_CACHE_HOME="$racine/maison/.cache" \
    XDG_CONFIG_HOME="$racine/maison/.config" XDG_RUNTIME_DIR="$racine/run" \
    "$marque" "$programme" --size 1024x768 --exercise L2 --capture "$racine/liaison.png" \
    2>"$racine/stderr" || { cat "$racine/stderr"; echo "the program failed"; exit 1; }
sleep 1
restes=
for p in /proc/[0-9]*; do
    [ "$p" != "/proc/$$" ] || continue
    if { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "$marque"; then
        restes="$restes
$({ tr '\0' ' ' <"$p/cmdline"; } 2>/dev/null)"
        kill "${p#/proc/}" 2>/dev/null || true
    fi
done
[ -z "$restes" ] || { echo "still running after the program:$restes"; exit 1; }
ecrits=$(cd "$racine" && find maison run -mindepth 1 ! -path 'maison/.cache' \
             ! -path 'maison/.cache/mesa_shader_cache' ! -path 'maison/.cache/mesa_shader_cache/*')
[ -z "$ecrits" ] || { echo "written by the run:"; echo "$ecrits"; exit 1; }
[ -d "$racine/maison/.cache/mesa_shader_cache" ] && echo "only Mesa's shader cache was written" ||
    echo "nothing was written"
echo "no process of the run is left"
