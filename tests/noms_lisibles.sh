#!/bin/sh
# Parameterised model tests are listed under their own names, the same from run to run: a
# parameter printed as its bytes would show pointers that change with every run.
# usage: noms_lisibles.sh TEST_MODEL
set -eu
premiere=$("$1" --gtest_list_tests)
seconde=$("$1" --gtest_list_tests)
[ -n "$premiere" ] || { echo "no test listed"; exit 1; }
if printf '%s\n' "$premiere" | grep -m 3 'byte object'; then
    echo "parameters printed as bytes: give their type a PrintTo"
    exit 1
fi
[ "$premiere" = "$seconde" ] || { echo "the listing changes from run to run"; exit 1; }
