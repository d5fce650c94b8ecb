#!/usr/bin/env bash
# Renders the suite's pictures from their SVG sources into the program folder's data.
# Each data/art/<set>/manifest.txt lists one picture a line:
#     <source.svg>  <path under data/program/>  <width>x<height>  [transparent | palette]
# A blank inside a name is written "\ " (the circuit's "TVQ12\ circuit.bmp").
# Sources are relative to the manifest's folder. BMP and JPG are flattened on white (or on the
# SVG's own background); "transparent" keeps the alpha channel for GIF and PNG; "palette" writes a
# BMP of 256 colours.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick, which scripts/setup installs; run by hand, commit
# the rendered files.
# Usage: tools/render-art.sh [set ...]   (default: every set)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$top/data/program"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

sets=("$@")
if ((${#sets[@]} == 0)); then
    for m in "$top"/data/art/*/manifest.txt; do sets+=("$(basename "$(dirname "$m")")"); done
fi

for set in "${sets[@]}"; do
    dir="$top/data/art/$set"
    while read src dest size flag; do
        [[ -z "${src:-}" || "$src" == \#* ]] && continue
        w="${size%x*}"; h="${size#*x}"
        png="$tmp/pic.png"
        rsvg-convert -w "$w" -h "$h" "$dir/$src" -o "$png"
        mkdir -p "$(dirname "$out/$dest")"
        case "${dest,,}" in
            *.bmp)
                # "palette": 256 colours, undithered, for the large flat scenes (a third of the bytes).
                if [[ "${flag:-}" == palette ]]; then
                    convert "$png" -background white -alpha remove -alpha off -dither None -colors 256 \
                        -type Palette "BMP3:$out/$dest"
                else convert "$png" -background white -alpha remove -alpha off -type TrueColor "BMP3:$out/$dest"; fi ;;
            *.jpg|*.jpeg) convert "$png" -background white -alpha remove -alpha off -quality 92 "$out/$dest" ;;
            *.gif)
                if [[ "${flag:-}" == transparent ]]; then convert "$png" "$out/$dest"
                else convert "$png" -background white -alpha remove -alpha off "$out/$dest"; fi ;;
            *.png)
                if [[ "${flag:-}" == transparent ]]; then cp "$png" "$out/$dest"
                else convert "$png" -background white -alpha remove -alpha off "$out/$dest"; fi ;;
            *) echo "unknown picture type: $dest" >&2; exit 1 ;;
        esac
        echo "$dest  ${w}x${h}"
    done < "$dir/manifest.txt"
done
