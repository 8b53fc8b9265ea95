#!/usr/bin/env bash
# Renders the icon drawing window/icons/rumbalis.svg into the PNG files that the program carries:
# the program icon in eight sizes with 32-bit colour, and the 32-pixel window icon with a
# 256-colour palette. Needs ImageMagick. Run after changing the drawing; commit the PNG files.
set -euo pipefail
cd "$(dirname "$0")/../window/icons"
for size in 16 24 32 48 64 72 96 128; do
  convert -background none -density 384 rumbalis.svg -resize "${size}x${size}" \
    -strip "PNG32:rumbalis-${size}.png"
done
convert -background none -density 384 rumbalis.svg -resize 32x32 -strip -colors 256 \
  "PNG8:window-32.png"
