#!/usr/bin/env bash
# Runs the program on the bundled example data: the window when a display is there, otherwise an
# analysis of every session of the example user on the console. The example users folder is
# copied first, so the checked-in data stays untouched.
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
work="$root/out/example"
rm -rf "$work"
mkdir -p "$work"
cp -r "$root/examples/Users" "$work/Users"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$bin/tovik-at" ]; then
    # The window takes no arguments: save the example folder in the build tree's tovik.ini, the way
    # the "Dossier" menu would.
    "$bin/tovik-at-cli" set-users-dir "$work/Users"
    echo "Dossier utilisateurs d'exemple : $work/Users"
    exec "$bin/tovik-at"
fi

"$bin/tovik-at-cli" --users-dir "$work/Users" analyse martin --all-sessions --per-session \
    --out "$work/Users/martin/at/martin_synt.csv"
echo
echo "Fichiers écrits dans $work/Users/martin/at :"
ls -1 "$work/Users/martin/at"
echo "Rapport des analyses : $work/Users/analyses.txt"
