#!/usr/bin/env bash
# Builds the Debian package of a build into a scratch folder and checks it: its dependencies
# are computed from the binaries, and lintian finds nothing, not even an information tag,
# beyond those that lintian-tags-left lists with the reason for each.
# Usage: check_debian_package.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
package=$(echo "$work"/rumbalis_*.deb)
[ -f "$package" ] || fail "cpack made no rumbalis_*.deb"

# dpkg-shlibdeps names the libraries' packages; only the font, which nothing links, is named
# by hand.
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in fonts-freefont-ttf libc6 libqt6widgets6 libqscintilla2-qt6-15; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

contents=$(dpkg-deb -c "$package")
for program in rumbalis rumbalis-cli; do
  grep -q " \./usr/bin/$program\$" <<<"$contents" || fail "no /usr/bin/$program"
done

suppressed=$(sed -e '/^#/d' -e 's/ .*//' "$here/lintian-tags-left" | paste -sd,)
lintian --fail-on error,warning,info --display-info --suppress-tags "$suppressed" "$package"
echo "package checked"
