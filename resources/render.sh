#!/usr/bin/env bash
# Re-renders every picture in resources/ from the SVG sources in resources/src/.
#
#   bash resources/render.sh        (from anywhere)
#
# Needs rsvg-convert (Debian: librsvg2-bin), ImageMagick's convert
# (imagemagick) and the fonts the SVGs name: Liberation Sans/Serif
# (fonts-liberation2) and Noto Sans Javanese (fonts-noto-core).
# The output is the same on every run: metadata such as timestamps is stripped.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/src"
out="$here"

for tool in rsvg-convert convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render.sh: '$tool' not found (apt-get install librsvg2-bin imagemagick)" >&2
        exit 1
    fi
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# svg WIDTH HEIGHT SOURCE -> $tmp/SOURCE-WxH.png
raster() {
    local w="$1" h="$2" name="$3"
    rsvg-convert --width="$w" --height="$h" --format=png \
        --output="$tmp/$name-${w}x$h.png" "$src/$name.svg"
}

# png W H SOURCE OUTPUT: transparent PNG
png() {
    local w="$1" h="$2" name="$3" target="$4"
    raster "$w" "$h" "$name"
    convert "$tmp/$name-${w}x$h.png" -strip \
        -define png:exclude-chunks=date,time "$tmp/$target"
    mv -f "$tmp/$target" "$out/$target"
    echo "  $target (${w}x$h)"
}

# jpeg W H SOURCE OUTPUT: opaque JPEG, quality 90, no chroma subsampling
# (keeps thin coloured text sharp)
jpeg() {
    local w="$1" h="$2" name="$3" target="$4"
    raster "$w" "$h" "$name"
    convert "$tmp/$name-${w}x$h.png" -background white -alpha remove -alpha off \
        -strip -sampling-factor 4:4:4 -quality 90 "$tmp/$target"
    mv -f "$tmp/$target" "$out/$target"
    echo "  $target (${w}x$h)"
}

echo "Rendering into $out"

# Main window background: 733 x 571 design, rendered at 2x.
jpeg 1466 1142 background background.jpg

# Logo for the bottom band: shown at 108 x 39, rendered at 2x.
png 216 78 logo logo.png

# About window banner: shown stretched to 143 x 70.
jpeg 391 182 banner banner.jpg

# Button pictures, 32 px and @2x (Qt's high-DPI naming).
for name in new save delete; do
    png 32 32 "$name" "$name.png"
    png 64 64 "$name" "$name@2x.png"
done

# Window and desktop icon at the desktop theme's usual sizes: the full design from 48 px up,
# the small-size design below, where the full one's pattern turns to mud.
png 256 256 lorvani lorvani.png
for size in 128 64 48; do
    png "$size" "$size" lorvani "lorvani-$size.png"
done
for size in 32 24 22 16; do
    png "$size" "$size" lorvani-small "lorvani-$size.png"
done

convert "$out/lorvani-16.png" "$out/lorvani-32.png" "$out/lorvani-48.png" \
    "$out/lorvani.png" -strip "$tmp/lorvani.ico"
mv -f "$tmp/lorvani.ico" "$out/lorvani.ico"
echo "  lorvani.ico (16, 32, 48, 256)"
