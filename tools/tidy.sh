#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over every source of src/, with the compile commands of
# a build folder (default build/, configured by CMake with CMAKE_EXPORT_COMPILE_COMMANDS). Any
# finding fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tools/tidy.sh: $build/compile_commands.json missing: configure $build with CMake first" >&2
    exit 2
fi
# Anchored at the source folder, so that the sources Qt generates in the build folder (moc, rcc)
# are left out.
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "^$PWD/src/"
