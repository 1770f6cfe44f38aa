#!/usr/bin/env bash
# End-to-end check of the real windowed program under Xvfb and openbox: a whole "Synthèse générale"
# driven with xdotool (user, sessions, menu item, save dialog answered), then the files written and
# analyses.txt checked. Screenshots of the main window, the save dialog and the help window go to
# the artefacts folder; they are for people to look at, not compared.
#   window_e2e.sh BIN_DIR SOURCE_DIR ARTEFACTS_DIR
# Exit 77 (skipped) when Xvfb, openbox, xdotool or import is missing.
set -uo pipefail
bin=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
artefacts=$3

for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
[ -x "$bin/tovik-at" ] || { echo "SKIP: $bin/tovik-at is not built"; exit 77; }
mkdir -p "$artefacts"
artefacts=$(cd "$artefacts" && pwd)
rm -f "$artefacts"/window_e2e_*.png

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    import -window root "$artefacts/window_e2e_failure.png" 2>/dev/null
    [ -f "$work/app.log" ] && sed 's/^/  app: /' "$work/app.log"
    exit 1
}

# A program folder of its own (a copy of the build's), whose tovik.ini names a copy of the
# example users folder: the build tree's tovik.ini and the checked-in examples stay untouched.
mkdir -p "$work/prog" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$bin/tovik-at" "$bin/tovik-at-cli" "$bin/Moteurs" "$bin/pub.txt" "$bin/Lisezmoi.txt" \
    "$work/prog/"
[ -d "$bin/aide" ] && cp -r "$bin/aide" "$work/prog/"
cp -r "$source_dir/examples/Users" "$work/Users"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$work/prog/tovik-at-cli" set-users-dir "$work/Users" >/dev/null 2>&1 || fail "set-users-dir"

# A display of our own (the server picks a free number) with a window manager.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$work/prog/tovik-at" >"$work/app.log" 2>&1 &
pids+=($!)
main=$(timeout 20 xdotool search --sync --onlyvisible --name "enregistrés avec TOVIK" | head -1)
[ -n "$main" ] || fail "the main window did not open"
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.5

# The user: the users list has the focus at start; "m" picks martin.
xdotool type m
sleep 0.5
# Every session: the first one, then Shift+End.
xdotool mousemove --window "$main" 300 110 click 1
sleep 0.3
xdotool key shift+End
sleep 0.3
import -window root "$artefacts/window_e2e_main.png"

# Analyse -> Synthèse générale (the first item of the menu).
xdotool mousemove --window "$main" 30 8 click 1
sleep 0.5
xdotool key Down Return
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "Enregistrer sous" | head -1)
[ -n "$dialog" ] || fail "the save dialog did not open"
sleep 0.5
import -window root "$artefacts/window_e2e_save_dialog.png"
out="$work/Users/martin/at/e2e_synt.csv"
xdotool key ctrl+a
xdotool type --delay 5 "$out"
xdotool key Return

# The run ends with the report block in analyses.txt.
report="$work/Users/analyses.txt"
for _ in $(seq 100); do
    [ -f "$report" ] && grep -q '\*\*\*\*\*\*\*\*' "$report" && break
    sleep 0.2
done
sleep 0.5
import -window root "$artefacts/window_e2e_after_run.png"
[ -s "$out" ] || fail "the grouped synthesis $out was not written"
table="$work/Users/martin/at/martin_event.csv"
[ -s "$table" ] || fail "the event table $table was not written"
[ -f "$report" ] || fail "analyses.txt was not written"
# Windows-1252 files with CR LF line ends: compare in bytes.
export LC_ALL=C
grep -q $'^martin - Analyse de 2 session(s) :\r$' "$report" || fail "analyses.txt lacks the run"
grep -q $'session du 04/11/2026 09:00:00\r$' "$report" || fail "analyses.txt lacks a session"
grep -q $'^e2e_synt.csv \tsynth\xe8se des 2 SESSIONS REGROUPEES\r$' "$report" ||
    fail "analyses.txt lacks the grouped file"
grep -q $'^martin_event.csv' "$report" || fail "analyses.txt lacks the event table"
# Its third line (after the trace's version and user) holds the column titles.
sed -n 3p "$table" | grep -q $'^"r\xe9f\xe9rence trace","jour",' || fail "the event table has no titles"

# The same analysis on the command line gives the same synthesis.
export LC_ALL=C.UTF-8
"$work/prog/tovik-at-cli" analyse martin --all-sessions --out "$work/cli_synt.csv" >/dev/null 2>&1 ||
    fail "the command line analysis failed"
cmp -s "$out" "$work/cli_synt.csv" || fail "the window and the command line wrote different syntheses"

# The help: F1 opens the program's own help window.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key F1
help=$(timeout 20 xdotool search --sync --onlyvisible --name "^Aide - " | head -1)
[ -n "$help" ] || fail "F1 did not open the help window"
sleep 1
import -window root "$artefacts/window_e2e_help.png"

echo "PASS: screenshots in $artefacts"
