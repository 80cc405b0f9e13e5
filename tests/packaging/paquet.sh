#!/bin/sh
# Unpacks the package into a temporary root and runs a program there as it is installed: the
# trainer through its link, offscreen, reading the data folder beside its real path, on its main
# menu and in a linking exercise (whose lines are a QML module of their own); or, given
# CODE_ELEVE (which draws a pupil's code with the trainer's encoder), the teacher's program on a
# photo of that code, writing the class table. Then checks that every QML module and plugin it
# loaded belongs to a package it depends on, and that no run path of an installed program names
# a folder that is not there.
# usage: paquet.sh FOLDER VERSION [CODE_ELEVE]
set -eu
deb=$(ls "$1"/convertis_*.deb) version=$2 code_eleve=${3:-}
echoue() { echo "$*"; exit 1; }
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
dpkg-deb -x "$deb" "$racine"

export XDG_RUNTIME_DIR="$racine/run" XDG_CACHE_HOME="$racine/cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ -z "$code_eleve" ]; then
    lien=$racine/usr/bin/convertis
    [ -L "$lien" ] || echoue "usr/bin/convertis is not a link"
    [ "$(readlink "$lien")" = ../lib/convertis/convertis ] || echoue "usr/bin/convertis -> $(readlink "$lien")"

    sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lien" --version)
    [ "$sortie" = "Convertis $version" ] || echoue "--version printed '$sortie'"

    export QT_QPA_PLATFORM=offscreen

    # --capture fails when a data file was not read.
    export QT_DEBUG_PLUGINS=1 QML_IMPORT_TRACE=1
    "$lien" --size 1024x768 --capture "$racine/menu.png" \
        2>"$racine/trace" || { grep -v '^qt\.' "$racine/trace"; echoue "the installed program failed"; }
    [ "$(head -c 8 "$racine/menu.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        echoue "the main menu was not saved as a PNG"
    "$lien" --size 1024x768 --exercise L2 --capture "$racine/liaison.png" 2>"$racine/trace-liaison" ||
        { grep -v '^qt\.' "$racine/trace-liaison"; echoue "the installed program failed in the linking exercise"; }
    [ "$(head -c 8 "$racine/liaison.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        echoue "the linking exercise was not saved as a PNG"
    # A view or the lines that cannot be made are said on stderr, and the screen goes on without.
    ! grep -hE '^Convertis: .*(cannot be created|cannot be drawn)' "$racine/trace" "$racine/trace-liaison" ||
        echoue "the installed program could not make some of its views"

    unset QT_DEBUG_PLUGINS QML_IMPORT_TRACE
    # The same check must fail when the data folder is not there.
    mv "$racine/usr/lib/convertis/data" "$racine/data"
    if "$lien" --size 1024x768 --capture "$racine/sans.png" 2>/dev/null; then
        echoue "the program without its data folder said nothing"
    fi
    mv "$racine/data" "$racine/usr/lib/convertis/data"
else
    # The teacher's program, on the photo of a code a little out of focus, as the retries of its
    # reading are there for: the table it writes holds the code's fields and the time read.
    classe=$racine/usr/bin/convertis-classe
    [ -x "$classe" ] || echoue "usr/bin/convertis-classe is not there"
    # Beside the trainer, whose data folder its worksheets read.
    [ "$(readlink "$classe")" = ../lib/convertis/convertis-classe ] ||
        echoue "usr/bin/convertis-classe -> $(readlink "$classe")"
    sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$classe" --version)
    [ "$sortie" = "convertis-classe $version" ] || echoue "convertis-classe --version printed '$sortie'"
    export QT_QPA_PLATFORM=offscreen
    ligne=$("$code_eleve" "$racine/ecran.png")
    convert-im6 "$racine/ecran.png" -blur 0x2.5 -quality 90 "$racine/photo.jpg"
    QT_DEBUG_PLUGINS=1 QML_IMPORT_TRACE=1 "$classe" --size 1024x768 --csv "$racine/classe.csv" \
        "$racine/photo.jpg" 2>"$racine/trace" ||
        { grep -v '^qt\.' "$racine/trace"; echoue "the installed teacher's program failed"; }
    lue=$(sed -n 2p "$racine/classe.csv" | tr -d '\r')
    [ "${lue%;[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9];[0-2][0-9]:[0-5][0-9]}" = "${ligne#10;}" ] ||
        echoue "the teacher's program read '$lue' for the code '$ligne'"
    echo "the teacher's program read: $lue"
fi

# What the program loads at run time, beyond the libraries it links (dpkg-shlibdeps names those).
charges=$(sed -n -e 's/^.*"\(\/[^"]*\)" loaded library$/\1/p' \
                 -e 's/^.*qmldir found at "\(\/[^"]*\)"$/\1/p' "$racine"/trace* | sort -u)
[ -n "$charges" ] || echoue "no QML module or plugin seen loading"
noms() { sed 's/([^)]*)//g; s/|/,/g' | tr ',' '\n' | sed 's/[[:space:]]//g' | grep -v '^$' | sort -u; }
directes=$(dpkg-deb -f "$deb" Depends | noms)
couvertes=$( (echo "$directes"; for p in $directes; do
    dpkg-query -W -f='${Depends}\n' "$p" 2>/dev/null || true; done) | noms)
manque=
for f in $charges; do
    p=$(dpkg -S "$f" | cut -d: -f1)
    printf '%s\n' "$couvertes" | grep -qx "$p" || manque="$manque $p ($f)"
done
[ -z "$manque" ] || echoue "loaded but not among the package's dependencies:$manque"
echo "$(echo "$charges" | wc -l) modules and plugins loaded, all from packages it depends on"

# Every run path of an installed program names a folder of the installed tree or of the system
# ($ORIGIN is the program's own folder); an empty entry would be the working directory.
for f in $(find "$racine" -type f); do
    readelf -h "$f" >/dev/null 2>&1 || continue
    for chemins in $(readelf -d "$f" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' | tr ' ' '#'); do
        printf '%s\n' "$chemins" | tr ':' '\n' | while IFS= read -r chemin; do
            chemin=$(printf '%s' "$chemin" | tr '#' ' ')
            [ -n "$chemin" ] || echoue "${f#"$racine"} has an empty run path entry"
            ici=$(dirname "${f#"$racine"}")
            absolu=$(printf '%s' "$chemin" | sed "s|\$ORIGIN|$ici|; s|\${ORIGIN}|$ici|")
            [ -d "$racine$absolu" ] || [ -d "$absolu" ] ||
                echoue "${f#"$racine"} has a run path $chemin, which is not a folder"
        done || exit 1
    done
done
echo "no run path names a missing folder"

# The installed tree: desktop entry, metadata and icon where AppStream looks for them.
rapport=$(appstreamcli validate-tree --no-net "$racine" 2>&1) || { echo "$rapport"; exit 1; }
echo "$rapport"
! printf '%s\n' "$rapport" | grep -Eq '^[[:space:]]*[EW]:'
