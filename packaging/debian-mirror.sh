#!/usr/bin/env bash
# Prints the Debian mirror to install from: MIRROR when it is set, else the first entry of
# apt's sources on this machine that serves the release (SUITE, bookworm by default) with its
# main component. apt reads sources.list first, then sources.list.d in name order: one-line
# entries ("deb [options] URI SUITE COMPONENT...") in the .list files, deb822 stanzas
# ("Types:", "URIs:", "Suites:", "Components:", "Enabled:") in the .sources files.
# Fails, saying how to name a mirror, when there is none.
# Usage: debian-mirror.sh [APT_FOLDER [SUITE]]   (default: /etc/apt bookworm)
set -euo pipefail
apt=${1:-/etc/apt}
suite=${2:-bookworm}

if [ -n "${MIRROR:-}" ]; then
  echo "$MIRROR"
  exit 0
fi

# One-line entries: the URI of the first "deb" line for the suite with main.
one_line_mirror() {
  awk -v suite="$suite" '
    { sub(/#.*/, "") }
    $1 != "deb" { next }
    {
      entry = $0
      sub(/^[ \t]*deb[ \t]+/, "", entry)
      sub(/^\[[^]]*\][ \t]*/, "", entry)  # options
      count = split(entry, fields, /[ \t]+/)
      if (fields[2] != suite) next
      for (i = 3; i <= count; ++i) {
        if (fields[i] == "main") { print fields[1]; exit }
      }
    }' "$1"
}

# deb822 stanzas: the first URI of the first enabled "deb" stanza for the suite with main.
# Field names are case-insensitive; a line that starts with a blank continues a field.
deb822_mirror() {
  awk -v suite="$suite" '
    function has(list, word,   words, count, i) {
      count = split(list, words, /[ \t]+/)
      for (i = 1; i <= count; ++i) if (words[i] == word) return 1
      return 0
    }
    function end_stanza(   uris) {
      if (!found && has(value["types"], "deb") && tolower(value["enabled"]) != "no" &&
          has(value["suites"], suite) && has(value["components"], "main") &&
          split(value["uris"], uris, /[ \t]+/) > 0) {
        found = 1
        print uris[1]
      }
      delete value
      field = ""
    }
    /^#/ { next }
    /^[ \t]*$/ { end_stanza(); next }
    /^[ \t]/ {
      if (field == "") next
      value[field] = value[field] " " $0
      gsub(/^[ \t]+|[ \t]+$/, "", value[field])
      next
    }
    {
      colon = index($0, ":")
      field = tolower(substr($0, 1, colon - 1))
      value[field] = substr($0, colon + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value[field])
    }
    END { end_stanza() }' "$1"
}

export LC_ALL=C  # name order as apt sorts, whatever the locale
for file in "$apt/sources.list" "$apt"/sources.list.d/*; do
  [ -f "$file" ] || continue
  mirror=""
  case $file in
    */sources.list | *.list) mirror=$(one_line_mirror "$file") ;;
    *.sources) mirror=$(deb822_mirror "$file") ;;
  esac
  if [ -n "$mirror" ]; then
    echo "$mirror"
    exit 0
  fi
done

cat >&2 <<EOF
$(basename "$0"): apt's sources in $apt name no Debian mirror for $suite with main.
Give one in MIRROR before the command, for example MIRROR=http://mirror.example/debian
EOF
exit 1
