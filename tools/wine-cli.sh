#!/usr/bin/env bash
# tovik-at-cli.exe of build-win/ run under Wine, with the arguments, standard input and output
# passed through: for the worked examples and the comparison with the Linux build.
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wineprefix} WINEDEBUG=-all DISPLAY=
exec wine "$root/build-win/bin/tovik-at-cli.exe" "$@"
