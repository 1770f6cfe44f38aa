#!/usr/bin/env bash
# tovik-at-cli.exe of build-win/ run under Wine, with the arguments, standard input and output
# passed through: for the worked examples and the comparison with the Linux build.
root=$(cd "$(dirname "$0")/.." && pwd)
# Wine reads the arguments in the locale's encoding: UTF-8, like the Linux build.
export WINEPREFIX=${WINEPREFIX:-$root/build-win/wineprefix} WINEDEBUG=-all DISPLAY= LC_ALL=C.UTF-8
exec wine "$root/build-win/bin/tovik-at-cli.exe" "$@"
