#!/usr/bin/env bash
# Renders the backdrop picture from its drawing: resources/GrandDe.png, 604 x 387.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
convert -size 604x387 xc:"#f6f3ea" -draw "$(grep -v "^#" "$here/grand_de.mvg")" -strip "$here/../GrandDe.png"
