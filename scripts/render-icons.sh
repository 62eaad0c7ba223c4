#!/usr/bin/env bash
# Renders the PNG icons in data/icons/ from the SVG, for menus that take no SVG. The PNGs are
# committed; run this after changing the SVG (needs rsvg-convert, Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

svg=internal.orvant.Orvant.svg
for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --output "${size}x${size}/${svg%.svg}.png" "$svg"
done
