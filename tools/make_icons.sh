#!/usr/bin/env bash
# Renders the game's icon, packaging/com.furrow.farming.svg, to the PNG sizes that desktops
# look up in the hicolor theme (packaging/icons/<size>.png). The PNGs are committed, so a build
# needs no SVG renderer; run this after changing the SVG, and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "make_icons: needs rsvg-convert (librsvg2-bin)" >&2; exit 2; }
for size in 16 32 48 64 128 256 512; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio packaging/com.furrow.farming.svg \
    --output "packaging/icons/$size.png"
done
