#!/usr/bin/env bash
# Screenshots of tovik-at.exe under Wine on Xvfb, for the review of the Windows program: the main
# window, a message box ("Action impossible", no user chosen), the save dialog, the progress window
# of a long run, a box of a run above the progress window (the synthesis file held open, as by a
# spreadsheet), the timeline window (fitted, with a tooltip, zoomed), the main window at its least
# size, the box of a help that cannot be shown, the About window, the main window and the About
# window again at 144 dots per inch (in a Wine prefix of its own) and the access-code box, left in
# ARTEFACTS_DIR as winapp_*.png.
# Not a test: the pictures are looked at by people.
#   tools/winapp-screenshots.sh [PROGRAM_DIR [ARTEFACTS_DIR]]   (build-win/bin, build-win/artefacts)
set -uo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
bin=$(realpath "${1:-build-win/bin}") artefacts=$(realpath -m "${2:-build-win/artefacts}")
for tool in wine Xvfb openbox import winepath xdotool python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
pids=()
export WINEPREFIX=$bin/../wineprefix-gui WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# Wine's own dialogs in French, as on the operators' machines.
export LANG=fr_FR.UTF-8 LC_ALL=
cleanup() {
    wineserver -k 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$artefacts"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
[ -f "$WINEPREFIX/system.reg" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }

mkdir -p "$work/prog"
# The program with its scripted test mode, under the shipped program's name.
cp "$bin/tovik-at-scripted.exe" "$work/prog/tovik-at.exe"
cp -r "$bin/tovik-at-cli.exe" "$bin/Moteurs" "$bin/pub.txt" "$bin/Lisezmoi.txt" "$work/prog/"
[ -d "$bin/aide" ] && cp -r "$bin/aide" "$work/prog/"
cp -r "$source_dir/examples/Users" "$work/Users"
# A user with many sessions, so that the progress window stays long enough to be seen: martin's
# first session played again on each of 700 days.
python3 - "$work/Users" <<'PY'
import datetime, os, sys
users = sys.argv[1]
src = os.path.join(users, 'martin')
dst = os.path.join(users, 'grand')
os.makedirs(dst)
trace = open(os.path.join(src, 'martin.csv'), 'rb').read().split(b'\r\n')
histo = open(os.path.join(src, 'martin_Histo.csv'), 'rb').read().split(b'\r\n')
first = [l for l in trace[2:] if l.startswith(b'"04/11/2026"')]
firstHisto = [l for l in histo[2:] if b'"04/11/2026"' in l]
body, hbody, n = [], [], 0
for d in range(700):
    day = (datetime.date(2025, 1, 1) + datetime.timedelta(days=d)).strftime('%d/%m/%Y').encode()
    body += [l.replace(b'04/11/2026', day) for l in first]
    for l in firstHisto:
        n += 1
        rest = l.split(b',', 1)[1].replace(b'04/11/2026', day)
        hbody.append(b'"%d",' % n + rest)
open(os.path.join(dst, 'grand.csv'), 'wb').write(b'\r\n'.join([trace[0], b'grand'] + body) + b'\r\n')
open(os.path.join(dst, 'grand_Histo.csv'), 'wb').write(b'\r\n'.join([histo[0], b'grand'] + hbody) + b'\r\n')
with open(os.path.join(users, 'Users.txt'), 'ab') as f:
    f.write(b'grand\r\n')
PY
users=$(winepath -w "$work/Users")
wine "$work/prog/tovik-at-cli.exe" set-users-dir "$users" >/dev/null 2>&1
w=$(winepath -w "$work")
cat >"$work/script.txt" <<SCRIPT
touch $w\\ready
wait-file $w\\go1
menu global
user martin
all-sessions
menu global
wait-file $w\\go2
user grand
all-sessions
save $users\\grand\\at\\grand.csv
menu global
wait-file $w\\go3
menu quit
SCRIPT
wine "$work/prog/tovik-at.exe" --test-script "$(winepath -w "$work/script.txt")" \
    >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 240); do [ -f "$work/ready" ] && break; sleep 0.25; done
sleep 1
shot() { import -window root "$artefacts/winapp_$1.png" && echo "$artefacts/winapp_$1.png"; }
shot main_window
touch "$work/go1"
sleep 2
shot message_box
xdotool key Return
sleep 2
shot save_dialog
xdotool key Escape
# The run stops there and says so.
sleep 2
shot abandon_box
xdotool key Return
sleep 1
touch "$work/go2"
# The progress window shows while the run goes (a few seconds for this user), in the middle of
# the screen: the first picture where its band, in the selection's colour, is there.
for i in $(seq 30); do
    sleep 0.3
    import -window root "$work/progress.png"
    blue=$(convert "$work/progress.png" -format '%[fx:p{512,334}.b>0.6 && p{512,334}.r<0.5]' info:)
    [ "$blue" = 1 ] || continue
    cp "$work/progress.png" "$artefacts/winapp_progress_window.png"
    echo "$artefacts/winapp_progress_window.png"
    break
done
# The run's end: the lists come back (its report block shows), then "?" > "A propos du logiciel"
# from the keyboard, as an operator would.
sleep 6
xdotool key F10
sleep 0.3
xdotool key Right Right Right Down Down Return
for _ in $(seq 20); do xdotool search --onlyvisible --name "A propos du logiciel" >/dev/null && break; sleep 0.5; done
sleep 1
shot about_window
xdotool key Escape
sleep 0.5
touch "$work/go3"
for _ in $(seq 20); do xdotool search --onlyvisible --name "enregistrés avec TOVIK" >/dev/null || break; sleep 0.5; done
wineserver -w

# A second session of the program: a box of a run above its progress window, the timeline
# window, the main window shrunk, and the help when the Windows help viewer is missing (Wine's
# hhctrl.ocx left out).
held="$users\\grand\\at\\grand_ouvert.csv"
cat >"$work/script2.txt" <<SCRIPT
touch $w\\ready2
wait-file $w\\go4
user grand
all-sessions
lock $held
save $held
menu global
wait-file $w\\go5
size 120 90
wait-file $w\\go6
menu help
wait-file $w\\go7
user garnier
session 12/11/2026 10:00:00
menu timeline
wait-file $w\\go8
menu quit
SCRIPT
WINEDLLOVERRIDES="mscoree,mshtml,hhctrl.ocx=" \
    wine "$work/prog/tovik-at.exe" --test-script "$(winepath -w "$work/script2.txt")" \
    >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 240); do [ -f "$work/ready2" ] && break; sleep 0.25; done
sleep 1
touch "$work/go4"
# The run's box, titled "Analyse des traces", while the progress window is still up.
for _ in $(seq 120); do
    xdotool search --onlyvisible --name "^Analyse des traces$" >/dev/null && break
    sleep 0.5
done
sleep 1
shot box_over_progress
xdotool key Return
for _ in $(seq 60); do
    xdotool search --onlyvisible --name "^Analyse des traces$" >/dev/null || break
    sleep 0.5
done
sleep 4
touch "$work/go5"
sleep 2
shot minimum_size
touch "$work/go6"
# The box carries the program's title, as the main window does: two windows of that name.
for _ in $(seq 40); do
    [ "$(xdotool search --onlyvisible --name "enregistrés avec TOVIK" | wc -l)" -ge 2 ] && break
    sleep 0.5
done
sleep 2
shot help_box
xdotool key Return
sleep 1
touch "$work/go7"
for _ in $(seq 60); do
    timeline=$(xdotool search --onlyvisible --name "^Chronologie de la session du" | head -1)
    [ -n "$timeline" ] && break
    sleep 0.5
done
sleep 2
shot timeline_window
# The pointer on a page of the first lane (at 350, 144 in the picture, under three rows of
# equations; fitted to the drawing's width: the window's less the scroll bar and the edges), then
# the drawing zoomed.
eval "$(xdotool getwindowgeometry --shell "$timeline")"
xdotool mousemove --window "$timeline" $((2 + 350 * (WIDTH - 21) / 1150)) \
    $((2 + 144 * (WIDTH - 21) / 1150))
sleep 0.3
xdotool mousemove_relative 2 0
sleep 2
shot timeline_tooltip
xdotool mousemove --window "$timeline" 5 $((HEIGHT - 5))
xdotool key ctrl+plus ctrl+plus
sleep 1
shot timeline_zoomed
xdotool key Escape
sleep 1
touch "$work/go8"
for _ in $(seq 20); do xdotool search --onlyvisible --name "enregistrés avec TOVIK" >/dev/null || break; sleep 0.5; done
wineserver -w

# The About window at 144 dots per inch, in a Wine prefix of its own whose resolution is set.
(
    export WINEPREFIX=$bin/../wineprefix-gui-144
    [ -f "$WINEPREFIX/system.reg" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
    wineserver -w
    cat >"$work/script3.txt" <<SCRIPT
touch $w\\ready3m
wait-file $w\\go9m
menu about
touch $w\\ready3
wait-file $w\\go9
menu quit
SCRIPT
    wine "$work/prog/tovik-at.exe" --test-script "$(winepath -w "$work/script3.txt")" \
        >/dev/null 2>&1 &
    # The main window first: on this 768-pixel screen it must end above the screen's bottom.
    for _ in $(seq 240); do [ -f "$work/ready3m" ] && break; sleep 0.25; done
    sleep 3
    shot main_window_144dpi
    touch "$work/go9m"
    for _ in $(seq 240); do [ -f "$work/ready3" ] && break; sleep 0.25; done
    sleep 3
    shot about_window_144dpi
    touch "$work/go9"
    wineserver -w
)

# An access code in tovik.ini: the input box comes first, then again after a wrong code.
sed -i 's/^'"'"' CODE=\r$/CODE=SECRET\r/' "$work/prog/tovik.ini"
grep -q "^CODE=SECRET" "$work/prog/tovik.ini" || echo "no access code could be set in tovik.ini" >&2
wine "$work/prog/tovik-at.exe" >/dev/null 2>&1 &
pids+=($!)
# The Wine server of the prefix starts again first: the box may take a while.
for _ in $(seq 60); do
    xdotool search --onlyvisible --name "." >/dev/null 2>&1 && break
    sleep 0.5
done
sleep 2
shot input_box
xdotool type faux
xdotool key Return
sleep 2
shot input_box_again
xdotool key Escape
sleep 2
