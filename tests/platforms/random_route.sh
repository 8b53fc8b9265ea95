#!/usr/bin/env bash
# Prints a route of COUNT waypoints drawn from a fixed pseudo-random series (SEED), the same on
# every machine: a walk over the globe in steps of 10^-7 to 1 degree, its coordinates written
# in several forms (plain with 0 to 7 decimals, exponent forms, a comma that ends the number, a
# plus sign), now and then a latitude far out of range (a segment that fails), names in
# several scripts, blanks or tabs between the fields, some lines ended by a carriage return and
# a line feed, and comments and blank lines between.
# Usage: random_route.sh COUNT SEED
set -euo pipefail
count=$1
state=$2

# An LCG modulo 2^31, in bash's 64-bit whole numbers without overflow; its high bits.
value=0
draw() {  # draw BELOW: a whole number in [0, BELOW) in value
  state=$(((state * 1103515245 + 12345) % 2147483648))
  local high=$((state >> 8))
  state=$(((state * 1103515245 + 12345) % 2147483648))
  value=$((((high << 23) | (state >> 8)) % $1))
}

# A coordinate of UNITS ten-millionths of a degree, as a text in one of the forms.
text=""
coordinate_text() {
  local units=$1 sign="" whole fraction form
  if ((units < 0)); then
    sign="-"
    units=$((-units))
  fi
  whole=$((units / 10000000))
  printf -v fraction '%07d' $((units % 10000000))
  draw 20
  form=$value
  draw 8
  if ((form < 14)); then
    text="$sign$whole"
    ((value == 0)) || text+=".${fraction:0:value}"
  elif ((form < 16)); then
    text="$sign${units}e-7"
  elif ((form == 16)); then
    text="$sign$whole.${fraction}E+0"
  elif ((form == 17)) && [ -z "$sign" ]; then
    text="$whole,${fraction:0:3}"  # reads as $whole (a comma after a minus sign reads as more)
  else
    text="${sign:-+}$whole.$fraction"
  fi
}

names=("" "P" "Hito" "ñandú" "日本" "Ωμέγα" "a<&>\"' b" "tab	here" "M 7 " "🙂")
wild_latitudes=("1e307" "-1e307" "1e5120" "-1e5120")
separators=(" " "	" "   ")

draw 3600000001
lon=$((value - 1800000000))
draw 1800000001
lat=$((value - 900000000))
for ((i = 0; i < count; ++i)); do
  draw 30
  if ((value == 0)); then
    echo "# waypoint $i"
  elif ((value == 1)); then
    echo
  fi
  draw 8
  bound=$((10 ** (7 - value)))
  draw $((2 * bound + 1))
  lon=$((lon + value - bound))
  draw $((2 * bound + 1))
  lat=$((lat + value - bound))

  coordinate_text "$lon"
  lon_text=$text
  draw 40
  if ((value == 0)); then
    draw ${#wild_latitudes[@]}
    lat_text=${wild_latitudes[value]}
  else
    coordinate_text "$lat"
    lat_text=$text
  fi
  draw ${#separators[@]}
  separator=${separators[value]}
  draw ${#names[@]}
  name=${names[value]}
  draw 8
  line_end=$'\n'
  ((value != 0)) || line_end=$'\r\n'
  printf '%s%s%s%s%s%s' "$lon_text" "$separator" "$lat_text" "${name:+$separator}" "$name" \
    "$line_end"
done
