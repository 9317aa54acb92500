#!/usr/bin/env bash
# Renders the PNG sizes of the program's icon from its SVG (needs rsvg-convert,
# Debian package librsvg2-bin). Run after changing src/resources/icons/zentavo.svg
# and commit the pictures: the build itself does not need the tool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$root/packaging/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$root/src/resources/icons/zentavo.svg" \
    -o "$root/packaging/icons/${size}x${size}/zentavo.png"
done
