#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy, and src/winapp/.clang-tidy) over the sources built for
# Windows only (the windowed program, the Windows file system), with the compile commands of the
# cross build (default build-win/) read as for the MinGW-w64 target. Any finding fails the script.
#   tools/tidy-windows.sh [BUILD_WIN]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tools/tidy-windows.sh: $build/compile_commands.json missing: run tools/build-windows.sh first" >&2
    exit 2
fi
# clang reads the commands of g++: the target, and the C++ library of the cross compiler, which
# clang does not look for by itself.
compiler=$(command -v x86_64-w64-mingw32-g++-posix)
args=(-extra-arg=--target=x86_64-w64-mingw32 -extra-arg=-nostdinc++)
while read -r folder; do
    args+=("-extra-arg=-isystem$folder")
done < <("$compiler" -E -x c++ -v /dev/null 2>&1 |
    sed -n '/#include <...> search starts here/,/End of search list/p' | grep '/c++' | sed 's/^ *//')
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${args[@]}" \
    "^$PWD/src/(winapp/[a-z_]*|platform/windows/[a-z_]*|platform/[a-z_]*windows[a-z_]*)\.cpp$"
