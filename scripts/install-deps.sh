#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, when they are missing.
# Run as root (or with sudo available). Installs nothing when everything is already there.
set -euo pipefail

packages=(
  g++ cmake make pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev rapidjson-dev libpugixml-dev libexpat1-dev libminizip-dev zlib1g-dev
  libxml2-utils libcsv-dev libmpfr-dev librsvg2-bin libutf8proc-dev
  w3c-sgml-lib gdal-bin
  qt6-base-dev libqscintilla2-qt6-dev fonts-freefont-ttf
  xvfb xauth
  help2man scdoc dpkg-dev
  desktop-file-utils appstream lintian man-db file
  clang libclang-rt-14-dev clang-format-14
)
# The web edition: emscripten builds the page; its tests run in Chromium, Firefox ESR and WebKit
# (WebKitGTK's WebDriver server and MiniBrowser, on Xvfb, the clipboard read with xclip). npm
# comes with node.
packages+=(emscripten chromium firefox-esr webkit2gtk-driver xclip)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# A package named with another processor's architecture (libpugixml-dev:arm64, for a cross
# build) needs that architecture added to dpkg's first (Debian multiarch).
for package in "${missing[@]}"; do
  architecture=${package##*:}
  [ "$architecture" != "$package" ] || continue
  if [ "$architecture" != "$(dpkg --print-architecture)" ] &&
     ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
    $sudo dpkg --add-architecture "$architecture"
  fi
done
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
