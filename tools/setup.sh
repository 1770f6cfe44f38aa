#!/usr/bin/env bash
# Set-up on a fresh Debian machine.
#   tools/setup.sh run    install what is missing, build, run the program on the bundled example
#                         data (the window when a display is there, else an analysis on the console)
#   tools/setup.sh test   install what is missing, check the format, build with and without Qt
#                         and once more under AddressSanitizer/UBSan (warnings as errors), run
#                         clang-tidy and every test in each build; then the Windows build and
#                         its tests under Wine (tools/build-windows.sh)
#                         With TOVIK_DISCARD_BUILDS=1 (the CI), the Qt and sanitizer builds are
#                         removed once their checks have passed, to keep the disk free.
#   tools/setup.sh package  install what is missing, build, then the Debian package
#                         build/tovik-at_VERSION_ARCH.deb (installed by apt-get install ./build/...)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-test}

packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev
          libbenchmark-dev fp-utils libchm-dev libstemmer-dev python3 xvfb xauth openbox xdotool
          imagemagick clang-format clang-tidy dpkg-dev file libsqlite3-dev)
if [ "$mode" = test ]; then
    # The export for statistics is read back by pandas and by R's readr in the tests.
    packages+=(python3-pandas r-base-core r-cran-readr)
    # The browsers whose histories the import test makes (tests/e2e/browser_import_e2e.py).
    packages+=(chromium firefox-esr)
fi
bash tools/install-packages.sh "${packages[@]}"

jobs=$(nproc)
# A full disk shows as a linker failure deep in a build: the free space comes first in the log.
df -h . | tail -1 | awk '{print "Free disk space for the builds: " $4 " (" $6 ")"}'
discard() {
    if [ "${TOVIK_DISCARD_BUILDS:-0}" = 1 ]; then rm -rf "$@"; fi
}
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF)
if [ "$mode" = test ]; then
    # The format first: it takes a second, the builds take minutes.
    git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
    strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" >/dev/null
cmake --build build -j "$jobs"

case "$mode" in
package)
    # The libraries the executables need are found by dpkg-shlibdeps (dpkg-dev, file).
    (cd build && cpack -G DEB)
    ls -1 build/tovik-at_*.deb
    ;;
run)
    exec tools/run-example.sh build/bin
    ;;
test)
    ctest --test-dir build --output-on-failure -j "$jobs"
    if command -v run-clang-tidy >/dev/null; then
        tools/tidy.sh build
    else
        echo "clang-tidy missing: tools/tidy.sh skipped" >&2
    fi
    discard build
    # The same core and command line without Qt at all.
    cmake -S . -B build-nogui -G Ninja -DTOVIK_GUI=OFF -DTOVIK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "${strict[@]}" >/dev/null
    cmake --build build-nogui -j "$jobs"
    ctest --test-dir build-nogui --output-on-failure -j "$jobs"
    # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -G Ninja -DTOVIK_SANITIZE=ON -DTOVIK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
        "${strict[@]}" >/dev/null
    cmake --build build-asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"
    discard build-asan
    # The core and the command line for Windows, their suite under Wine, and the same users
    # folder analysed by both builds.
    tools/build-windows.sh build-nogui
    ;;
*)
    echo "usage: tools/setup.sh run|test|package" >&2
    exit 2
    ;;
esac
