#!/usr/bin/env bash
# Renders the program icon (ui/res/quorvel_icon.xpm, 32 x 32) to PNG files
# quorvel-SIZE.png in the given folder, for SIZE 16 22 24 32 48 64 128 256.
# Whole multiples of 32 are scaled pixel for pixel so they stay crisp; the
# other sizes are enlarged pixel for pixel first and then averaged down.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 FOLDER" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
icon="$root/ui/res/quorvel_icon.xpm"
out=$1

if ! command -v convert >/dev/null; then
  source "$root/scripts/deps.sh"
  quorvel_install_missing imagemagick
fi

mkdir -p "$out"
for size in 16 22 24 32 48 64 128 256; do
  target="$out/quorvel-$size.png"
  if [ $((size % 32)) -eq 0 ]; then
    convert "$icon" -filter point -resize "${size}x${size}" +repage "PNG32:$target"
  else
    convert "$icon" -filter point -resize 800% -filter box -resize "${size}x${size}" +repage "PNG32:$target"
  fi
  echo "$target"
done
