#!/usr/bin/env bash
# tovik-at.exe under Wine on a display of its own (Xvfb and openbox): the main window is found by
# its caption, its users list read from outside by list_probe.exe, a screenshot of it kept, then
# the scripted test mode chooses a user and every session and runs "Synthèse générale et par
# sessions" with the save dialog answered, and quits; the files written are checked.
#   smoke.sh PROGRAM_DIR LIST_PROBE_EXE SOURCE_DIR ARTEFACTS_DIR
# Exit 77 (skipped) when Wine, Xvfb, openbox or ImageMagick's `import` is missing.
set -uo pipefail
bin=$1 probe=$2 source_dir=$3 artefacts=$4

for tool in wine Xvfb openbox import winepath; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    wineserver -k 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    if [ -n "${TOVIK_KEEP_WORK:-}" ]; then echo "work folder kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
mkdir -p "$artefacts"

fail() {
    echo "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && import -window root "$artefacts/winapp_smoke_failure.png" 2>/dev/null
    [ -f "$work/app.log" ] && grep -v "wine32\|multiarch\|dpkg --add\|apt-get install" \
        "$work/app.log" | sed 's/^/  app: /'
    exit 1
}

# A Wine prefix for windowed programs of its own, beside the build's (whose Wine server runs
# the console tests without a display): a Wine server keeps the display of the first program.
export WINEPREFIX=$bin/../wineprefix-gui WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# A display of our own (the server picks a free number) with a window manager.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

# A program folder of its own (a copy of the build's), whose tovik.ini names a copy of the example
# users folder: the build tree's tovik.ini and the checked-in examples stay untouched.
mkdir -p "$work/prog"
# The program with its scripted test mode, under the shipped program's name.
cp "$bin/tovik-at-scripted.exe" "$work/prog/tovik-at.exe"
cp -r "$bin/tovik-at-cli.exe" "$bin/Moteurs" "$bin/pub.txt" "$bin/Lisezmoi.txt" "$work/prog/"
[ -d "$bin/aide" ] && cp -r "$bin/aide" "$work/prog/"
cp -r "$source_dir/examples/Users" "$work/Users"
users=$(winepath -w "$work/Users" 2>/dev/null)
wine "$work/prog/tovik-at-cli.exe" set-users-dir "$users" >/dev/null 2>&1 ||
    fail "set-users-dir $users"

out="$users\\martin\\at\\smoke.csv"
cat >"$work/script.txt" <<SCRIPT
# The window is up and filled; the test says when it has been looked at.
touch $(winepath -w "$work")\\ready
wait-file $(winepath -w "$work")\\go
user martin
all-sessions
save $out
menu per-session
menu quit
SCRIPT

wine "$work/prog/tovik-at.exe" --test-script "$(winepath -w "$work/script.txt")" \
    >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

for _ in $(seq 240); do [ -f "$work/ready" ] && break; sleep 0.25; done
[ -f "$work/ready" ] || fail "the main window did not come up within a minute"
# The main window by its caption, and the users list as it shows: sorted, every user once.
users_shown=$(wine "$probe" users 2>"$work/probe.log" | tr -d '\r') ||
    fail "no main window: $(cat "$work/probe.log")"
# The example names are plain lower-case letters: the window's order is then the bytes' order.
expected=$(tr -d '\r' <"$source_dir/examples/Users/Users.txt" | grep -v '^$' | LC_ALL=C sort)
[ "$users_shown" = "$expected" ] || fail "users list: got [$users_shown], expected [$expected]"
sleep 1
if command -v xdotool >/dev/null; then
    main=$(xdotool search --onlyvisible --name "enregistrés avec TOVIK" | head -1)
    [ -n "$main" ] && import -window "$main" -frame "$artefacts/winapp_main.png"
else
    import -window root "$artefacts/winapp_main.png"
fi

touch "$work/go"
for _ in $(seq 120); do kill -0 "$app" 2>/dev/null || break; sleep 0.5; done
kill -0 "$app" 2>/dev/null && fail "the program did not end its script within a minute"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

at="$work/Users/martin/at"
report="$work/Users/analyses.txt"
[ -s "$at/smoke.csv" ] || fail "the grouped file smoke.csv was not written: $(ls "$at" 2>&1)"
[ "$(sed -n 2p "$at/smoke.csv" | tr -d '\r')" = '"martin"' ] ||
    fail "smoke.csv does not name its user on its second line"
[ -s "$at/martin_event.csv" ] || fail "the event table martin_event.csv was not written"
[ -s "$report" ] || fail "analyses.txt was not written"
# One file per session chosen, as many as the report entry counts.
chosen=$(sed -n 's/^martin - Analyse de \([0-9]*\) session(s) :\r*$/\1/p' "$report")
[ -n "$chosen" ] && [ "$chosen" -ge 1 ] || fail "analyses.txt holds no entry for martin"
written=$(find "$at" -name 'martin_synt_*.csv' | wc -l)
[ "$written" -eq "$chosen" ] || fail "$written per-session files for $chosen sessions"
grep -q "^smoke.csv" "$report" || fail "the report entry does not name smoke.csv"
echo "winapp smoke: users listed, one analysis run, files written; $artefacts/winapp_main.png"
