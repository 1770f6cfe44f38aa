#!/usr/bin/env bash
# Runs the program on the bundled example data: the window when a display is there, otherwise the
# class run (every user of the example class) on the console. The example users folder is copied
# first, so the checked-in data stays untouched.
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

# fabre's trace comes from an earlier version of TOVIK on purpose: the class run refuses it and
# ends with status 1. Any other user in error, or any other status, is a real failure.
expected_in_error="fabre"
log="$work/analyse-all.txt"
status=0
"$bin/tovik-at-cli" --users-dir "$work/Users" analyse-all | tee "$log" || status=$?
in_error=$(sed -n 's/^Utilisateur non analysé : //p' "$log" | tr '\n' ' ' | sed 's/ $//')
if [ "$status" -ne 0 ] && { [ "$status" -ne 1 ] || [ "$in_error" != "$expected_in_error" ]; }; then
    echo "La synthèse de la classe a échoué (statut $status)." >&2
    exit "$status"
fi

# The same class exported for statistics; fabre is left out again, with the same status 1.
export_status=0
"$bin/tovik-at-cli" --users-dir "$work/Users" export --all --out "$work/stats" >/dev/null 2>&1 ||
    export_status=$?
if [ "$export_status" -gt 1 ] || [ ! -f "$work/stats/datapackage.json" ]; then
    echo "L'export pour les statistiques a échoué (statut $export_status)." >&2
    exit 1
fi

echo
echo "Synthèse de la classe : $work/Users/synthese_classe.csv"
echo "Export pour les statistiques : $work/stats (datapackage.json et 5 tables CSV)"
echo "Fichiers de chaque utilisateur :"
while IFS= read -r user || [ -n "$user" ]; do
    user=${user%$'\r'}
    [ -n "$user" ] || continue
    at="$work/Users/$user/at"
    if [ -d "$at" ] && [ -n "$(ls -A "$at")" ]; then
        echo "  $user : $at ($(ls -1 "$at" | wc -l) fichiers)"
    else
        echo "  $user : non analysé (voir le message ci-dessus)"
    fi
done <"$work/Users/Users.txt"
echo "Rapport des analyses : $work/Users/analyses.txt"
