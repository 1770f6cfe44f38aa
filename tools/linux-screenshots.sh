#!/usr/bin/env bash
# Screenshots of the Qt program under Xvfb and openbox, for the review of what only a person can
# judge: the timeline window (the whole session across it, the equations and the site colours), the
# same window on a small screen at 200 %, a box with a long title, the French save dialog under an
# English system locale, and the progress window with a long comment (the run held by gdb in non-stop
# mode while the window keeps painting). Left in ARTEFACTS_DIR as linux_*.png. Not a test.
#   tools/linux-screenshots.sh [PROGRAM_DIR [ARTEFACTS_DIR]]   (build/bin, build/artefacts)
set -uo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
bin=$(realpath "${1:-build/bin}") artefacts=$(realpath -m "${2:-build/artefacts}")
for tool in Xvfb openbox xdotool xwininfo import convert gdb; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$artefacts" "$work/prog" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$bin/tovik-at" "$bin/tovik-at-cli" "$bin/Moteurs" "$bin/pub.txt" "$bin/Lisezmoi.txt" \
    "$work/prog/"
[ -d "$bin/aide" ] && cp -r "$bin/aide" "$work/prog/"
cp -r "$source_dir/examples/Users" "$work/Users"
# A crowded session: twelve sites, and queries every few seconds, some long.
python3 - "$work/Users" <<'PY'
import os, sys
users = sys.argv[1]
folder = os.path.join(users, 'foule')
os.makedirs(folder)
day, t, lines = '12/11/2026', [10 * 3600], []
def event(code, label, window, *rest):
    s = t[0]
    fields = ['"%s"' % day, '"%02d:%02d:%02d"' % (s // 3600, s // 60 % 60, s % 60), str(code),
              '"%s"' % label, str(window)] + ['"%s"' % r for r in rest]
    lines.append(','.join(fields).encode('cp1252'))
def page(url, origin, read):
    event(10, 'DNav', 1, 'origine : ' + origin, 'vers cadre : - ', url); t[0] += 1
    event(14, 'PostTrace', 1, 'origine : ' + origin, 'vers cadre : - ', url); t[0] += 1
    event(13, 'FNav', 1, url); t[0] += read
event(1, 'OSess', 0, 'ouverture'); t[0] += 2
event(30, 'OFen', 1, 'fenêtre 1'); t[0] += 3
event(3, 'ONavig', 1, 'navigation'); t[0] += 4
queries = ['volcans', 'volcans actifs en Europe et leurs éruptions récentes', 'Etna',
           'éruption du Vésuve en 79 après J.-C.', 'lave', 'séisme et tsunami au Japon',
           'magma', 'Piton de la Fournaise', 'cendres volcaniques et trafic aérien', 'geysers']
for i in range(24):
    if i % 2 == 0:
        q = queries[(i // 2) % len(queries)].replace(' ', '+')
        page('http://www.trouvetout.example/recherche?q=%s&debut=0' % q, 'formulaire', 4)
    page('http://www.site%02d.example/page%d.html' % (i % 12, i), 'lien', 6 + (i * 7) % 25)
event(4, 'FNavig', 1, 'navigation'); t[0] += 2
event(2, 'FSess', 0, 'fermeture')
open(os.path.join(folder, 'foule.csv'), 'wb').write(b'\r\n'.join([b'version 4.3', b'foule'] + lines) + b'\r\n')
histo = [b'version 4.3', b'foule', ('"1","O","Séance 1","%s","10:00:00"' % day).encode('cp1252')]
open(os.path.join(folder, 'foule_Histo.csv'), 'wb').write(b'\r\n'.join(histo) + b'\r\n')
with open(os.path.join(users, 'Users.txt'), 'ab') as f:
    f.write(b'foule\r\n')
PY
# An English system: the program's own dialogs must stay French.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 LANG=en_US.UTF-8
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$work/prog/tovik-at-cli" set-users-dir "$work/Users" >/dev/null 2>&1

display() {  # display WIDTHxHEIGHT: a display of its own with a window manager
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    : >"$work/display"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
}
shot() {  # shot NAME [WINDOW]: the whole screen, or one window with its frame
    import -window root "$artefacts/linux_$1.png"
    if [ -n "${2:-}" ]; then
        X=$(xwininfo -id "$2" | sed -n 's/.*Absolute upper-left X: *//p')
        Y=$(xwininfo -id "$2" | sed -n 's/.*Absolute upper-left Y: *//p')
        WIDTH=$(xwininfo -id "$2" | sed -n 's/.*Width: *//p')
        HEIGHT=$(xwininfo -id "$2" | sed -n 's/.*Height: *//p')
        # The frame: openbox's title bar above, a border around.
        convert "$artefacts/linux_$1.png" -crop "$((WIDTH + 2))x$((HEIGHT + 26))+$((X - 1))+$((Y - 21))" \
            +repage "$artefacts/linux_$1.png"
    fi
    # Small pictures: 64 colours are plenty for widgets.
    convert "$artefacts/linux_$1.png" -colors 64 "PNG8:$artefacts/linux_$1.png"
    echo "$artefacts/linux_$1.png"
}
start() {  # the program, under gdb so that a run can be held where it shows its progress
    gdb -q -batch -ex 'set non-stop on' -ex 'set pagination off' \
        -ex 'break tovik::writeGroupedSynthesis' -ex run -ex 'shell touch '"$work"'/held' \
        -ex 'shell while [ ! -f '"$work"'/release ]; do sleep 0.2; done' -ex 'continue -a' \
        -ex 'shell sleep 600' --args "$work/prog/tovik-at" >"$work/gdb.log" 2>&1 &
    pids+=($!)
    main=$(timeout 30 xdotool search --sync --onlyvisible --name "enregistrés avec TOVIK" | head -1)
    [ -n "$main" ] || { echo "the main window did not open"; cat "$work/gdb.log"; exit 1; }
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.5
}
menu() {  # menu N: the N-th item of "Analyse"
    xdotool mousemove --window "$main" 30 8 click 1
    sleep 0.4
    for _ in $(seq 2 "$1"); do xdotool key Down; done
    xdotool key Down Return
}
user() {  # user NAME: typed in the users list, then every session
    xdotool mousemove --window "$main" 60 110 click 1
    xdotool type --delay 20 "$1"
    sleep 0.5
    xdotool mousemove --window "$main" 300 110 click 1
    sleep 0.2
}

display 1280x1024
start

# A box with a long title and a short text: fabre's trace is of an earlier version.
user fabre
xdotool key shift+End
menu 1
for _ in $(seq 40); do xdotool search --onlyvisible --name "Enregistrer sous" >/dev/null && break; sleep 0.25; done
sleep 0.5
xdotool key Return
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Analyse des événements enregistrés avec TOVIK$" | tail -1)
sleep 0.5
shot message_box_long_title "$box"
xdotool key Return
sleep 1

# A crowded session: the equations in rows, shortened or left to the tooltip; twelve sites.
user foule
menu 4
timeline=$(timeout 20 xdotool search --sync --onlyvisible --name "^Chronologie de la session" | head -1)
sleep 1
shot timeline_crowded "$timeline"
xdotool windowclose "$timeline" 2>/dev/null
sleep 0.5
xdotool windowactivate --sync "$main" 2>/dev/null

# garnier's first session: many queries on three engines.
user garnier
menu 4
timeline=$(timeout 20 xdotool search --sync --onlyvisible --name "^Chronologie de la session" | head -1)
sleep 1
shot timeline_window "$timeline"
xdotool key ctrl+plus ctrl+plus
sleep 0.5
shot timeline_window_zoomed "$timeline"
xdotool key ctrl+0
xdotool windowclose "$timeline" 2>/dev/null
sleep 0.5

# The save dialog, one level up from the proposed folder: folders and files, their type, size
# and date, under an English system locale.
xdotool windowactivate --sync "$main" 2>/dev/null
xdotool key shift+End
menu 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "Enregistrer sous" | head -1)
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 5 ..
xdotool key Return
sleep 1
# A click beside the list of names that the file name's completion opened closes it.
xdotool mousemove --window "$dialog" 40 22 click 1
sleep 0.5
shot save_dialog_french "$dialog"
xdotool key ctrl+a
xdotool type --delay 5 "$work/Users/garnier/at/garnier_synt.csv"
xdotool key Return
# The run stops in the grouped file's writing: the progress window shows its long comment.
for _ in $(seq 100); do [ -f "$work/held" ] && break; sleep 0.2; done
sleep 1.5
# The main window and the progress window over it, in the middle of the screen.
shot progress_window_long_comment
convert "$artefacts/linux_progress_window_long_comment.png" -crop 480x600+400+0 +repage \
    "$artefacts/linux_progress_window_long_comment.png"
touch "$work/release"
sleep 2
kill "${pids[-1]}" 2>/dev/null
pkill -P "${pids[-1]}" 2>/dev/null

# A small screen at 200 %: the timeline window fits inside it.
display 1366x768
export QT_SCALE_FACTOR=2
"$work/prog/tovik-at" >/dev/null 2>&1 &
pids+=($!)
main=$(timeout 30 xdotool search --sync --onlyvisible --name "enregistrés avec TOVIK" | head -1)
xdotool windowactivate --sync "$main" 2>/dev/null
sleep 0.5
xdotool mousemove --window "$main" 120 220 click 1
xdotool type --delay 20 garnier
sleep 0.5
xdotool mousemove --window "$main" 600 220 click 1
sleep 0.3
menu 4
timeline=$(timeout 20 xdotool search --sync --onlyvisible --name "^Chronologie de la session" | head -1)
sleep 1.5
shot timeline_small_screen_200
