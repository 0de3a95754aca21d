#!/usr/bin/env bash
# End to end: the built ZumFE in a temporary cabinet on the X server of $DISPLAY. Keys go
# in through xdotool, the window comes out through screenshots, whose pixels are checked
# where the grid arithmetic puts the highlight.
# Usage: e2e_frontend.sh <ZumFE> <default theme folder> <navigation|bad-input> [shots folder]
set -euo pipefail
zumfe=$1
theme=$2
scenario=$3
shots=${4:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/zumfe-e2e-XXXXXX")
shot_window=1
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$work/Themes/Default"
cp "$theme"/*.bmp "$work/Themes/Default/"
# The test's own layout: 1280 x 720, 4 columns, icons 160, gaps 64 and 56, highlight 200.
printf '1280\r\n720\r\nDejaVu Sans\r\n18\r\nclNavy\r\n200\r\n160\r\n64\r\n56\r\n4\r\n' \
  > "$work/Themes/Default/resolution.txt"
cp "$zumfe" "$work/ZumFE"
cat > "$work/ZumTV.ini" <<'INI'
[ZumFE]
Theme=Default
UpKey=38
DownKey=40
LeftKey=37
RightKey=39
SelectKey=13
CancelKey=27
INI

# The highlight picture (200) lies 20 pixels around the icon (160): 10 pixels left of the
# icon, halfway down, is inside its frame.
highlight_at() { is_gold $(($1 - 10)) $(($2 + 80)); }
expect_highlight() {
  eventually "$3" highlight_at "$1" "$2" ||
    fail "$3: no highlight around the icon at $1,$2 ($(pixel $(($1 - 10)) $(($2 + 80))))"
}
expect_no_highlight() {
  eventually "$3" eval "! highlight_at $1 $2" || fail "$3: a highlight around the icon at $1,$2"
}

case "$scenario" in
navigation)
  {
    printf '[Main]\r\nNumItems=6\r\n'
    for i in 1 2 3 4 5 6; do printf 'Item%dName=Item %d\r\nItem%dIcon=games.bmp\r\n' $i $i $i; done
    printf 'Item3Type=MENU\r\nItem3Link=Sub\r\n'
    printf '[Sub]\r\nNumItems=2\r\nItem1Name=Back\r\nItem1Icon=system.bmp\r\nItem2Name=Two\r\nItem2Icon=web.bmp\r\n'
  } > "$work/Menu.ini"
  start
  # Main: row 1 at y = 208, x = 224, 448, 672, 896; the partial row at y = 424, x = 448, 672.
  expect_highlight 224 208 start
  highlight_at 448 208 && fail "start: a second highlight"
  key Right
  expect_highlight 448 208 right
  expect_no_highlight 224 208 right
  key Down
  expect_highlight 448 424 down-into-the-centred-partial-row
  key Up
  expect_highlight 448 208 up
  key Right
  expect_highlight 672 208 right-again
  key Return
  # The sub-menu: one row of two at y = 360, x = 448 and 672.
  expect_highlight 448 360 submenu
  highlight_at 672 208 && fail "the sub-menu still shows the main menu's highlight"
  # Left of the gear on the sub-menu's first tile: the system tile's grey (the main menu
  # has a violet games tile just below).
  read -r r g b < <(pixel 468 440)
  [ "$b" -lt 200 ] && [ "$g" -gt 90 ] || fail "the sub-menu's first icon is not the grey system tile ($r $g $b)"
  key Escape
  expect_highlight 672 208 back-in-main-on-item-3
  expect_no_highlight 448 360 back-in-main
  kill -0 "$pid" || fail "ZumFE ended"
  ;;
bad-input)
  # A menu of 2^31 - 1 items and theme pictures that cannot be loaded: one message, then
  # the program runs on and draws.
  printf '[Main]\r\nNumItems=2147483647\r\nItem1Icon=games.bmp\r\n' > "$work/Menu.ini"
  : > "$work/Themes/Default/empty.bmp"
  printf 'BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x20\x4e\x00\x00\x20\x4e\x00\x00\x01\x00\x18\x00' \
    > "$work/Themes/Default/huge.bmp"
  head -c 4000 "$work/Themes/Default/web.bmp" > "$work/Themes/Default/cut.bmp"
  start
  # The start-up message, over the first frame, answered with Enter.
  eventually start-up-message message_on_screen || fail "no message about the pictures"
  message_window >/dev/null && fail "the message has a window of its own"
  key Return
  eventually answered eval "! message_on_screen" || fail "Enter did not answer the message"
  kill -0 "$pid" || fail "ZumFE ended after the message"
  background_drawn() {
    local r g b
    read -r r g b < <(pixel 640 40)
    [ "$b" -gt 40 ]
  }
  eventually running background_drawn || fail "the background is not drawn ($(pixel 640 40))"
  key Right; key Down
  kill -0 "$pid" || fail "ZumFE ended after keys"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "ok: $scenario"
