#!/usr/bin/env bash
# Renders the quiz editor's help banner, an animated GIF of four steps shown 1.8 seconds each, into
# data/program/ImQcm/créationqcm.gif. Needs rsvg-convert and ImageMagick (scripts/setup installs
# them); run by hand and commit the result.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../program/ImQcm/créationqcm.gif"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
frames=()
for i in 1 2 3 4; do
    rsvg-convert -w 273 -h 80 "$here/banniere$i.svg" -o "$tmp/f$i.png"
    frames+=("$tmp/f$i.png")
done
mkdir -p "$(dirname "$out")"
convert -delay 180 -loop 0 "${frames[@]}" -background white -alpha remove -alpha off "$out"
identify "$out"
