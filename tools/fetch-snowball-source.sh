#!/usr/bin/env bash
# The sources of the Snowball stemmers for a Windows build: Debian's source package of libstemmer
# (snowball), fetched from the machine's own Debian archive through a private apt configuration
# (the system's sources and lists stay as they are; apt checks the files against the signed
# archive index), then unpacked below DEST. Prints the unpacked folder; does nothing when it is
# there already.
#   tools/fetch-snowball-source.sh DEST
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tools/fetch-snowball-source.sh DEST" >&2; exit 2; }
mkdir -p "$1"
dest=$(cd "$1" && pwd)
for folder in "$dest"/snowball-*/; do
    if [ -f "$folder/libstemmer/libstemmer_c.in" ]; then
        echo "${folder%/}"
        exit 0
    fi
done

# The archive the machine installs its packages from: its first "deb" entry (one-line or deb822
# form); the Debian mirror and the release's name otherwise.
archive() {
    local line
    line=$(grep -hE '^deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null | grep -v security | head -1 || true)
    if [ -n "$line" ]; then
        echo "$line" | sed -E 's/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+([^[:space:]]+).*/\2 \3/'
        return
    fi
    local uris suite
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        uris=$(awk '/^URIs:/ && !/security/ {print $2; exit}' "$file")
        suite=$(awk '/^Suites:/ {print $2; exit}' "$file")
        if [ -n "$uris" ] && [ -n "$suite" ]; then
            echo "$uris $suite"
            return
        fi
    done
    echo "http://deb.debian.org/debian $(. /etc/os-release && echo "$VERSION_CODENAME")"
}

apt=$dest/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
echo "deb-src $(archive) main" >"$apt/sources.list"
options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User="$(id -un)")
apt-get "${options[@]}" -qq update >&2
(cd "$dest" && apt-get "${options[@]}" -qq source --download-only snowball >&2)
tar -xf "$(ls "$dest"/snowball_*.orig.tar.* | head -1)" -C "$dest"
for folder in "$dest"/snowball-*/; do
    if [ -f "$folder/libstemmer/libstemmer_c.in" ]; then
        echo "${folder%/}"
        exit 0
    fi
done
echo "the Snowball sources were not found in Debian's source package" >&2
exit 1
