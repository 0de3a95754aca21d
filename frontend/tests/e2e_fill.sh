#!/usr/bin/env bash
# End to end: the built ZumFE with a 1280 x 720 theme on the X server of $DISPLAY, with
# FillScreen off or on; a screenshot's pixels show where the frame and its bars lie.
# Usage: e2e_fill.sh <ZumFE> <default theme folder> <off|on> <screen WxH>
set -euo pipefail
zumfe=$1
theme=$2
fill=$3
screen=$4
shots=

work=$(mktemp -d "${TMPDIR:-/tmp}/zumfe-fill-XXXXXX")
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$work/Themes/Default"
cp "$theme"/*.bmp "$work/Themes/Default/"
printf '1280\r\n720\r\nDejaVu Sans\r\n18\r\nclNavy\r\n200\r\n160\r\n64\r\n56\r\n4\r\n' \
  > "$work/Themes/Default/resolution.txt"
# A blue background with red corners of 100 pixels, top left and bottom right.
convert -size 1280x720 xc:'rgb(40,90,160)' -fill 'rgb(220,30,30)' \
  -draw 'rectangle 0,0 99,99' -draw 'rectangle 1180,620 1279,719' \
  -type TrueColor BMP3:"$work/Themes/Default/background.bmp"
cp "$zumfe" "$work/ZumFE"
printf '[ZumFE]\r\nTheme=Default\r\nFillScreen=%s\r\n' "$([ "$fill" = on ] && echo 1 || echo 0)" \
  > "$work/ZumTV.ini"

is_blue() { read -r r g b < <(pixel "$1" "$2"); [ "$r" -lt 60 ] && [ "$g" -gt 70 ] && [ "$g" -lt 110 ] && [ "$b" -gt 140 ]; }
is_red() { read -r r g b < <(pixel "$1" "$2"); [ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ]; }
is_black() { read -r r g b < <(pixel "$1" "$2"); [ "$r" -eq 0 ] && [ "$g" -eq 0 ] && [ "$b" -eq 0 ]; }
is_outside() { ! is_blue "$1" "$2" && ! is_red "$1" "$2"; }

# Each check: what the pixel at x, y must be, for this screen and setting. The frame is
# scaled to the largest size of the theme's shape that fits, and centred.
case "$fill-$screen" in
off-1920x1080)  # the window is the theme's size, at the top left; the rest is the root's
  checks="red:50:50 blue:640:400 red:1279:719 outside:1300:100 outside:100:800 outside:1900:1060" ;;
on-1920x1080)  # one and a half times: the corners are 150 pixels
  checks="red:5:5 red:140:140 blue:160:160 blue:960:700 red:1780:940 red:1919:1079 blue:1760:920" ;;
on-1366x768)  # the height decides: a frame 1365 wide, one pixel of bar at the right
  checks="red:0:0 red:100:100 blue:110:110 red:1364:767 black:1365:0 black:1365:767" ;;
on-1024x768)  # the width decides: 1024 x 576, bars of 96 above and below
  checks="black:512:0 black:0:95 red:0:96 red:75:171 blue:85:181 blue:512:600 red:1023:671 black:512:672 black:1023:767" ;;
*) fail "no checks for $fill-$screen" ;;
esac

start
holds() {
  local c what x y
  for c in $checks; do
    IFS=: read -r what x y <<<"$c"
    "is_$what" "$x" "$y" || return 1
  done
}
if ! eventually "$fill-$screen" holds; then
  for c in $checks; do
    IFS=: read -r what x y <<<"$c"
    "is_$what" "$x" "$y" || echo "FAIL: $fill-$screen: ($x, $y) is not $what: $(pixel "$x" "$y")" >&2
  done
  exit 1
fi
kill -0 "$pid" || fail "ZumFE ended"
echo "ok: $fill-$screen"
