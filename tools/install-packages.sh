#!/usr/bin/env bash
# Installs those of the Debian packages named that are missing (apt-get update first, sudo only
# when not root), then empties apt's cache of downloaded packages; does nothing when every one is
# there.
#   tools/install-packages.sh PACKAGE...
set -euo pipefail
missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    # The downloaded packages are installed now: their copies would only take the disk the
    # builds need (about 2 GB once the browsers, R and Wine are there).
    $sudo apt-get clean
fi
