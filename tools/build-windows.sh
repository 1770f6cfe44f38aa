#!/usr/bin/env bash
# The core, tovik-at-cli, the windowed program tovik-at.exe and the tests built for 64-bit Windows
# with the MinGW-w64 cross compiler in build-win/ (warnings as errors; the Snowball stemmers from
# Debian's source package of libstemmer, tools/fetch-snowball-source.sh), clang-tidy over the
# sources only Windows builds (tools/tidy-windows.sh, when clang-tidy is there), then the whole suite run
# under Wine by CTest (tovik-at.exe's smoke test on a display of its own, see
# tests/winapp/smoke.sh; its screenshot goes to build-win/artefacts/), the worked
# examples of the command line under Wine, and one generated users folder analysed by the Linux
# and the Windows builds, whose files must be byte-identical.
#   tools/build-windows.sh [LINUX_BUILD]   LINUX_BUILD: a Linux build folder holding
#                                          bin/tovik-at-cli (default build-nogui, else build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(g++-mingw-w64-x86-64-posix wine64 cmake ninja-build libgtest-dev python3 xvfb openbox
    imagemagick xdotool dpkg-dev tcl gcc make)
bash tools/install-packages.sh "${packages[@]}"

jobs=$(nproc)
build=build-win
# Wine of its own under build-win/, quiet, and with no display: console programs, and windows
# that are never drawn (see below).
export WINEPREFIX=$root/$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
export WINEARCH=win64
mkdir -p "$build" "$WINEPREFIX"
# One Wine server for the whole script rather than one per test, kept 30 s after its last
# program; its outputs go nowhere, so that it never holds the output of whoever runs this script.
wineserver -p30 </dev/null >/dev/null 2>&1 || true  # already running: that one serves
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    start=$SECONDS
    wineboot -i </dev/null >/dev/null 2>&1 || true
    echo "Wine prefix made in $((SECONDS - start)) s"
fi
# Windows without a display, for the tests of test_winapp that make windows and boxes and look at
# them through the Windows API: Wine's null display driver (nothing is drawn).
if ! grep -q '"Graphics"="null"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1 || true
fi

# SQLite for Windows: Debian's own source package of the sqlite3 the Linux build links, fetched
# with a private apt configuration (the machine's sources lists are left as they are), unpacked
# with Debian's patches, and made into the amalgamation sqlite3.c that CMake compiles with the
# cross compiler. Done once; build-win/sqlite/ keeps it.
sqlite_dir=$root/$build/sqlite
if [ ! -f "$sqlite_dir/sqlite3.c" ]; then
    start=$SECONDS
    work=$root/$build/sqlite-source
    rm -rf "$work" && mkdir -p "$work/lists/partial" "$work/get"
    . /etc/os-release
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    {
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $VERSION_CODENAME main"
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $VERSION_CODENAME-security main"
    } >"$work/sources.list"
    apt_private=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/nonexistent
        -o "Dir::State::Lists=$work/lists" -o APT::Sandbox::User=root)
    apt-get "${apt_private[@]}" update -qq
    version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0 2>/dev/null || true)
    (cd "$work/get" && apt-get "${apt_private[@]}" source -qq --download-only "sqlite3${version:+=$version}")
    (cd "$work/get" && dpkg-source -x ./*.dsc tree >/dev/null 2>&1)
    (cd "$work/get/tree" && ./configure --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null)
    mkdir -p "$sqlite_dir"
    cp "$work/get/tree/sqlite3.c" "$work/get/tree/sqlite3.h" "$sqlite_dir/"
    rm -rf "$work"
    echo "SQLite amalgamation made from Debian's source package in $((SECONDS - start)) s"
fi

start=$SECONDS
# The Snowball stemmers are compiled from Debian's own sources of libstemmer, so that the query
# terms of both builds are the same.
snowball=$(bash tools/fetch-snowball-source.sh "$build/snowball-source")
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVIK_GUI=OFF -DTOVIK_BENCH=OFF \
    -DTOVIK_SNOWBALL_SOURCE="$snowball" -DTOVIK_SQLITE_SOURCE_DIR="$sqlite_dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
echo "Windows build: $((SECONDS - start)) s"
# The code only Windows builds, under the same clang-tidy checks as the rest.
if command -v run-clang-tidy >/dev/null; then
    tools/tidy-windows.sh "$build"
else
    echo "clang-tidy missing: tools/tidy-windows.sh skipped" >&2
fi

start=$SECONDS
# One Wine server for the whole suite, kept until the trap ends it: a server that ends by itself
# between two tests (after its idle delay) drops the connection of the test starting then.
wineserver -k >/dev/null 2>&1 || true
wineserver -p </dev/null >/dev/null 2>&1 || true
# The first program of a Wine prefix starts Wine's own services, which can take longer than CTest
# gives a test program to list its tests: a first program that does nothing pays for it.
wine "$build/bin/tovik-at-cli.exe" --version </dev/null >/dev/null 2>&1 || true
# Wine now and then fails to start a test program at all (no output, a failure in a few
# hundredths of a second): the tests that failed run once more, one at a time, and the suite fails
# only when one of them fails again. Both runs stay in the log.
# A test program that crashes can leave Wine's debugger attached, waiting: no test here takes more
# than half a minute, so one that is still running after five is stopped and counts as failed.
if ! ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300; then
    echo "Windows tests under Wine: the failed tests run once more" >&2
    ctest --test-dir "$build" --output-on-failure --rerun-failed --timeout 300
fi
echo "Windows tests under Wine: $((SECONDS - start)) s"

examples=${TOVIK_EXAMPLES:-/work/shared/examples}
if [ -f "$examples/run_examples.py" ]; then
    python3 "$examples/run_examples.py" tools/wine-cli.sh
else
    echo "worked examples: $examples/run_examples.py not here, skipped" >&2
fi

linux=${1:-}
if [ -z "$linux" ]; then
    for candidate in build-nogui build; do
        [ -x "$candidate/bin/tovik-at-cli" ] && { linux=$candidate; break; }
    done
fi
if [ -n "$linux" ]; then
    python3 tools/compare-linux-windows.py "$linux/bin/tovik-at-cli" tools/wine-cli.sh
else
    echo "no Linux build of tovik-at-cli: the comparison with the Linux build is skipped" >&2
fi
