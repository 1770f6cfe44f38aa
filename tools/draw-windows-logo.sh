#!/usr/bin/env bash
# Draws data/windows/tovik-at-logo-3x.bmp, the logo of the About window at three times the size
# of tovik-at-logo.bmp (93 x 54): the window scales it down to the screen's resolution, so the
# logo stays sharp at 144 dots per inch and more. Needs ImageMagick and the Liberation fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
bold=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
regular=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
convert -size 279x162 xc:'#f0f0f0' \
    -fill '#1f4e79' -draw "roundrectangle 3,15 134,146 16,16" \
    -fill '#d6e4f0' -draw "rectangle 21,44 96,50" -draw "rectangle 24,68 63,74" \
    -draw "rectangle 24,94 56,100" \
    -stroke '#f2a900' -strokewidth 15 -draw "line 106,112 124,134" \
    -stroke '#f2a900' -strokewidth 9 -fill '#547899' -draw "circle 87,90 87,114" \
    -stroke none -fill '#1f4e79' -font "$bold" -pointsize 34 -annotate +146+56 'UNIV.' \
    -font "$regular" -pointsize 33 -annotate +144+91 'Valbrune' \
    -fill '#f2a900' -draw "rectangle 141,111 272,116" \
    -fill '#8c8c8c' -font "$regular" -pointsize 31 -annotate +144+146 'LUN' \
    -type TrueColor BMP3:data/windows/tovik-at-logo-3x.bmp
