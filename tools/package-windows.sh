#!/usr/bin/env bash
# The portable program folder for Windows as a zip, ready to unpack anywhere:
# build-win/tovik-at-VERSION-windows-x64.zip holding tovik-at/ with tovik-at.exe (the window),
# tovik-at-cli.exe, Moteurs/, pub.txt, Lisezmoi.txt (its Windows version, made by the build),
# aide/tovik-at.chm and LISEZ-MOI.txt (French: extracting the whole folder, the first start, the
# users folder, the warning Windows may show for files that are not signed).
# Builds what is missing in build-win/ first (the cross compiler is installed by
# tools/build-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-win

bash tools/install-packages.sh zip fp-utils g++-mingw-w64-x86-64-posix cmake ninja-build

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVIK_GUI=OFF -DTOVIK_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target tovik-at tovik-at-cli tovik_program_folder \
    tovik_help

version=$(sed -n 's/^project(tovik-at VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/tovik-at
mkdir -p "$folder/aide"
for exe in tovik-at tovik-at-cli; do
    x86_64-w64-mingw32-strip -o "$folder/$exe.exe" "$build/bin/$exe.exe"
done
cp -r "$build/bin/Moteurs" "$folder/"
cp "$build/bin/pub.txt" "$build/bin/Lisezmoi.txt" "$folder/"
cp "$build/bin/aide/tovik-at.chm" "$folder/aide/"
cp data/windows/LISEZ-MOI.txt "$folder/"
# Nothing for Linux in a zip for Windows.
if grep -q Linux "$folder/Lisezmoi.txt"; then
    echo "package-windows.sh: $build/bin/Lisezmoi.txt speaks of Linux" >&2
    exit 1
fi
zipfile=$root/$build/tovik-at-$version-windows-x64.zip
rm -f "$zipfile"
(cd "$stage" && zip -q -r -X "$zipfile" tovik-at)
echo "$zipfile"
