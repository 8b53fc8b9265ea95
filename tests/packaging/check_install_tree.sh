#!/usr/bin/env bash
# Installs the build into an empty folder, as a package would (prefix /usr), and checks that
# the result is a whole desktop program: both programs, the menu entry, the icon in every size
# and as a drawing, AppStream metadata that agrees with the entry, and manual pages that man
# reads without a warning.
# Usage: check_install_tree.sh BUILD_FOLDER
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for program in rumbalis rumbalis-cli; do
  [ -x "$usr/bin/$program" ] || fail "bin/$program is not installed"
done

entry_report=$(desktop-file-validate "$usr/share/applications/rumbalis.desktop" 2>&1) &&
  ! grep -qE ': (error|warning): ' <<<"$entry_report" ||
  fail "the installed menu entry is not valid: $entry_report"
# Checks the metadata together with the entry and the icons it names.
appstreamcli validate-tree --no-net --strict "$root"

for size in 16 24 32 48 64 72 96 128; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/rumbalis.png
  [ -f "$icon" ] || fail "no $size-pixel icon"
  file -b "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "$icon is not a $size-pixel PNG with 32-bit colour: $(file -b "$icon")"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/rumbalis.svg" ] || fail "no scalable icon"

for page in rumbalis rumbalis-cli; do
  file=$usr/share/man/man1/$page.1.gz
  [ -f "$file" ] || fail "no manual page for $page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done

# The command-line program's page is made from its help, so it tells every option the help
# does, and every word with an accented letter comes through whole.
help=$("$usr/bin/rumbalis-cli" --help)
page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --nh --nj -l "$usr/share/man/man1/rumbalis-cli.1.gz" 2>/dev/null)
for word in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u) \
            $(LC_ALL=C grep -o '[^[:space:]]*[^ -~[:space:]][^[:space:]]*' <<<"$help" | sort -u); do
  grep -qF -- "$word" <<<"$page" || fail "the manual page of rumbalis-cli lacks $word"
done
echo "install tree complete"
