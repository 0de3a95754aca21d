#!/usr/bin/env bash
# End to end: menus added, edited and saved in the menu layout editor appear in ZumFE at
# its next start. The editor's half runs the window on the X server of $DISPLAY; ZumFE is
# then driven with xdotool and looked at through screenshots.
# Usage: e2e_menu_editor.sh <menu_editor_e2e_edit> <ZumFE> <default cabinet folder> [shots folder]
set -euo pipefail
edit=$(realpath "$1")
zumfe=$2
cabinet=$3
shots=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/zumconf-menus-XXXXXX")
work=$(cd "$work" && pwd -P)
# shellcheck source=../frontend/tests/e2e_lib.sh
source "$(dirname "$0")/../frontend/tests/e2e_lib.sh"

# The default cabinet whole: its theme and ZumFE (with no way to the machine's logind, as
# the menu has System, Restart) beside its settings, menus and sample folder.
lay_default_cabinet "$cabinet"
cp "$cabinet/ZumTV.ini" "$cabinet/Menu.ini" "$work/"
cp -r "$cabinet/Notes" "$work/"

"$edit" "$work" || fail "the editor did not edit and save the menus"
grep -q $'^\\[Arcade\\]\r$' "$work/Menu.ini" || fail "no section for the new menu"

# The end-to-end grid (e2e_lib.sh) lays icons out in cells of 160 pixels: two rows of three
# at x = 336, 560, 784 and y = 208, 424; a single icon at 560, 360. The theme's icons are
# 128 pixels, and the label is drawn low in the cell, so points in the icon's upper part
# show the picture itself.
picture_pixel() {
  convert "$work/Themes/Default/$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:
}
shows_picture() {  # x, y, picture
  local point
  for point in "20 80" "80 20" "100 60" "115 40" "45 45"; do
    set -- "$1" "$2" "$3" $point
    [ "$(pixel $(($1 + $4)) $(($2 + $5)))" = "$(picture_pixel "$3" "$4" "$5")" ] || return 1
  done
}

start
eventually main shows_picture 560 424 games.bmp || fail "Main's fifth item does not show games.bmp"
shows_picture 336 424 terminal.bmp || fail "Main's fourth item changed"
key Down
key Right
key Return
eventually arcade shows_picture 560 360 quit.bmp || fail "the new menu does not open with its item"
echo "menu editor end to end: 1 passed, 0 failed"
