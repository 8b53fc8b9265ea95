#!/usr/bin/env bash
# The Debian mirror that check-package-in-clean-root.sh installs from, looked up in sample apt
# folders: deb822 stanzas, one-line entries, none that serves the release, no folder at all;
# and MIRROR, which wins over apt's sources.
set -uo pipefail
here=$(dirname "$(realpath "$0")")
lookup=$here/../../packaging/debian-mirror.sh
samples=$here/apt-sources
unset MIRROR
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# expect_mirror FOLDER MIRROR
expect_mirror() {
  local found
  found=$("$lookup" "$samples/$1") || { fail "$1: no mirror found"; return; }
  [ "$found" = "$2" ] || fail "$1: found '$found', not '$2'"
}
expect_mirror deb822 http://mirror.example/debian
expect_mirror one-line http://mirror.example/debian/

# expect_no_mirror FOLDER: a failure whose message tells how to give one.
expect_no_mirror() {
  local message
  if message=$("$lookup" "$samples/$1" 2>&1 >/dev/null); then
    fail "$1: a mirror was found where there is none"
  elif ! grep -q "MIRROR=" <<<"$message"; then
    fail "$1: the message does not tell how to give a mirror: $message"
  fi
}
expect_no_mirror none
expect_no_mirror no-such-folder

found=$(MIRROR=http://given.example/debian "$lookup" "$samples/deb822")
[ "$found" = http://given.example/debian ] || fail "MIRROR: found '$found'"

[ "$failed" = 0 ] && echo "mirror lookup checked"
exit "$failed"
