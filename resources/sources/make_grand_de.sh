#!/usr/bin/env bash
# Renders the backdrop picture from its drawing (resources/GrandDe.png, 604 x 387) and the
# program's icon from it (dist/torvex.png).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Stored opaque and unfiltered, with no colour chunks: the picture is read as the main window
# opens, and this form reads fastest.
convert -size 604x387 xc:"#f6f3ea" -draw "$(grep -v "^#" "$here/grand_de.mvg")" -depth 8 -strip \
  -define png:color-type=2 -define png:compression-filter=0 -define png:compression-level=9 \
  -define png:exclude-chunks=all "$here/../GrandDe.png"
# The program's icon is the die of the backdrop.
convert "$here/../GrandDe.png" -crop 200x200+225+105 +repage -resize 256x256 -strip "$here/../../dist/torvex.png"
