#!/usr/bin/env bash
# Fetches the sources of a Debian 12 source package into FOLDER/PACKAGE (with Debian's patches
# applied), for a library that Debian ships for this machine but not for a cross build's target
# (pugixml, expat and minizip for Windows). Nothing is fetched when FOLDER/PACKAGE is there
# already.
#
# apt fetches them from the Debian mirror that this machine's apt sources use (see
# packaging/debian-mirror.sh; MIRROR overrides it) and checks them against the archive's signed
# index, through a source list and package lists of its own in a temporary folder: the
# machine's apt setup is neither read for anything else nor changed.
# Usage: scripts/fetch-debian-source.sh PACKAGE FOLDER
set -euo pipefail
package=$1
folder=$2
[ -d "$folder/$package" ] && exit 0

here=$(dirname "$(realpath "$0")")
mirror=$("$here/../packaging/debian-mirror.sh" /etc/apt bookworm)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/unpacked"
echo "deb-src $mirror bookworm main" >"$work/sources.list"
apt_options=(-q -o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-"
             -o "Dir::State::Lists=$work/lists" -o "APT::Sandbox::User=root")

echo "Fetching the Debian source package $package from $mirror"
apt-get "${apt_options[@]}" update >/dev/null
(cd "$work/unpacked" && apt-get "${apt_options[@]}" source "$package" >/dev/null)
unpacked=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)
mkdir -p "$folder"
mv "$unpacked" "$folder/$package"
echo "$package sources in $folder/$package ($(basename "$unpacked"))"
