#!/usr/bin/env bash
# End to end: the built ZumFE's item actions on the X server of $DISPLAY. Keys go in
# through xdotool; screenshots, the X input focus and the record that the recording
# program leaves show what happened.
# Usage: e2e_actions.sh <ZumFE> <default cabinet folder> <launch_recorder>
#                       <launch-wait|folder-list|system-menu|launch-focus|
#                        launch-leaves-child|close-program> [shots folder]
#                       [launch_window_recorder]
set -euo pipefail
zumfe=$1
cabinet=$2
recorder=$(realpath "$3")
scenario=$4
shots=${5:-}
window_recorder=${6:+$(realpath "$6")}

work=$(mktemp -d "${TMPDIR:-/tmp}/zumfe-actions-XXXXXX")
work=$(cd "$work" && pwd -P)
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

# The default theme and settings; each scenario writes its own menu.
lay_default_cabinet "$cabinet"
cp "$cabinet/ZumTV.ini" "$work/"
export ZUM_RECORD_FILE="$work/record"

color_is() {
  local r g b
  read -r r g b < <(pixel "$1" "$2")
  [ "$r $g $b" = "$3" ]
}

# The default theme: 1280 x 720, three columns of 160-pixel icons, gaps 64 and 56. Six
# items are two rows: x = 336, 560, 784 and y = 172, 388. The highlight (200, gold) lies
# 20 pixels around the icon.
col() { echo $((336 + ($1 - 1) % 3 * 224)); }
row() { echo $((172 + ($1 - 1) / 3 * 216)); }
highlight_on() { is_gold $(($(col "$1") - 10)) $(($(row "$1") + 80)); }
expect_highlight() { eventually "$2" highlight_on "$1" || fail "$2: the highlight is not on item $1"; }

# Bytes the X server has sent to the front end's sockets (its X connection among them) that
# it has not read yet.
unread_bytes() {
  ss -xpn 2>/dev/null | awk -v me="pid=$pid," 'index($0, me) {n += $3} END {print n + 0}'
}
# The front end's main thread asleep in a system call.
asleep_in_syscall() {
  local call state
  read -r call _ <"/proc/$pid/syscall" && [ "$call" != running ] &&
    state=$(awk '{print $3}' "/proc/$pid/stat") && [ "$state" = S ]
}
# A key's press and release: two core X events of 32 bytes each.
key_bytes=64

# The record's fields, one a line (arguments hold no newline here).
record_fields() { tr '\0' '\n' <"$1"; }
# The arguments after argv[0], and the working directory.
record_args() { record_fields "$1" | awk '/^argc$/ {getline c; for (i = 0; i < c; i++) {getline a; if (i) print a}}'; }
record_cwd() { record_fields "$1" | awk '/^cwd$/ {getline c; print c}'; }

# Six items: the launched program is a script in a folder with a blank. It runs the
# recorder (held at its end while the test has made the FIFO "hold"), then moves the X
# input focus away (to the root window), as a program with its own window would have.
launch_menu() {
  mkdir -p "$work/Programs/Slow Start"
  cat >"$work/Programs/Slow Start/slow" <<SCRIPT
#!/bin/sh
"$recorder" "\$@"
xdotool windowfocus $(xwininfo -root | awk '/Window id:/ {print $4}')
SCRIPT
  chmod +x "$work/Programs/Slow Start/slow"
  {
    printf '[Main]\r\nNumItems=6\r\n'
    for i in 1 2 3 4 5 6; do printf 'Item%dName=Item %d\r\nItem%dIcon=games.bmp\r\n' $i $i $i; done
    printf 'Item1Type=LAUNCHER\r\nItem1EXE=programs\\slow start\\slow\r\nItem1Params=-x "a b"\r\nItem1Wait=1\r\n'
    printf 'Item3Type=LAUNCHER\r\nItem3EXE=Programs/Slow Start/slow\r\nItem3Params=nowait\r\nItem3Wait=0\r\n'
    printf 'Item4Type=LAUNCHER\r\nItem4EXE=Programs\\gone\r\n'
    printf 'Item5Type=LIST\r\nItem5Path=Roms\r\nItem5EXE=Programs/Slow Start/slow\r\nItem5Params=-f\r\nItem5UseQuote=1\r\nItem5ParamsOrder=1\r\nItem5Wait=1\r\n'
  } >"$work/Menu.ini"
}

# One item that starts the window recorder with its record file and `$1`, waited for.
window_menu() {
  mkdir -p "$work/Programs"
  cp "$window_recorder" "$work/Programs/window_recorder"
  {
    printf '[Main]\r\nNumItems=6\r\n'
    for i in 1 2 3 4 5 6; do printf 'Item%dName=Item %d\r\nItem%dIcon=games.bmp\r\n' $i $i $i; done
    printf 'Item1Type=LAUNCHER\r\nItem1EXE=Programs/window_recorder\r\nItem1Params=%s %s\r\nItem1Wait=1\r\n' \
      "$work/window-record" "${1:-}"
  } >"$work/Menu.ini"
}
recorded() { grep -qx "$1" "$work/window-record" 2>/dev/null; }
recorder_window() { xdotool search --name '^Window Recorder$' 2>/dev/null | head -n 1; }
recorder_focused() {
  local w
  w=$(recorder_window) && [ -n "$w" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ]
}
# Starts the window recorder from item 1 and waits until it has the focus.
start_window_recorder() {
  expect_highlight 1 start
  wait_until focused || fail "ZumFE does not have the focus at start"
  key Return
  wait_until recorder_focused || fail "the started program did not get the focus"
  wait_until grep -q '^focus ' "$work/window-record" || fail "the program saw no focus"
}

case "$scenario" in
launch-focus)
  # No window manager: the front end hands the focus to the program and takes it back.
  window_menu
  start
  start_window_recorder
  key a
  wait_until recorded "key a" || fail "the key did not reach the program"
  shot program-in-front
  # Escape ends the program; the next key is the front end's again.
  key Escape
  wait_until focused || fail "the front end did not take the focus back"
  key Right
  expect_highlight 2 after-the-program
  recorded "key Right" && fail "the program got the front end's key"
  [ "$(grep -c '^key ' "$work/window-record")" = 2 ] || fail "keys: $(cat "$work/window-record")"
  ;;
launch-leaves-child)
  # A launcher that starts the game and ends at once: the front end waits for the game.
  mkdir -p "$work/Programs/Launcher"
  cat >"$work/Programs/Launcher/launch" <<SCRIPT
#!/bin/sh
"$recorder" "\$@" &
echo \$\$ >"$work/launcher-pid"
SCRIPT
  chmod +x "$work/Programs/Launcher/launch"
  {
    printf '[Main]\r\nNumItems=6\r\n'
    for i in 1 2 3 4 5 6; do printf 'Item%dName=Item %d\r\nItem%dIcon=games.bmp\r\n' $i $i $i; done
    printf 'Item1Type=LAUNCHER\r\nItem1EXE=Programs/Launcher/launch\r\nItem1Params=game\r\nItem1Wait=1\r\n'
  } >"$work/Menu.ini"
  mkfifo "$work/hold"
  export ZUM_RECORD_HOLD="$work/hold"
  start
  expect_highlight 1 start
  key Return
  wait_for "$work/record.part" || fail "the game did not start"
  wait_for "$work/launcher-pid" || fail "the launcher did not run"
  # The launcher has ended and is reaped (a zombie would still answer kill -0).
  launcher_gone() { ! kill -0 "$(cat "$work/launcher-pid")" 2>/dev/null; }
  wait_until launcher_gone || fail "the launcher did not end"
  wait_until asleep_in_syscall || fail "the front end does not wait for the game"
  before=$(unread_bytes)
  key_unread() { [ "$(unread_bytes)" -ge $((before + key_bytes)) ] && asleep_in_syscall; }
  key Right
  wait_until key_unread || fail "the key was read while the game ran ($(unread_bytes) bytes unread, $before before it) $(ps -o pid,ppid,sid,stat,wchan:20,comm -L --pid "$pid" --ppid "$pid")"
  shot waiting-for-the-game
  highlight_on 1 || fail "the key was handled while the game ran"
  : >"$work/hold"
  wait_for "$work/record" || fail "the game did not end"
  expect_highlight 2 after-the-game
  wait_until focused || fail "the front end did not take the focus back"
  [ "$(record_args "$work/record")" = "game" ] || fail "arguments: $(record_args "$work/record")"
  ;;
close-program)
  window_menu "--ignore-close --ignore-term"
  # Without a session bus the front end starts as before and says why in one line.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
  start
  expect_highlight 1 without-a-bus
  wait_until grep -q 'D-Bus' "$work/out.log" || fail "no word about the missing bus"
  [ "$(wc -l <"$work/out.log")" = 1 ] || fail "standard error: $(cat "$work/out.log")"
  kill -TERM "$pid"
  wait "$pid" || fail "ZumFE without a bus ended with $?"
  pid=
  # A private session bus; shortened grace periods.
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus-address" 4>"$work/bus-pid"
  bus_pid=$(cat "$work/bus-pid")
  trap 'kill "$bus_pid" 2>/dev/null || true; cleanup' EXIT
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS ZUM_CLOSE_TERM_MS=300 ZUM_CLOSE_KILL_MS=900
  close_program() {
    dbus-send --session --print-reply --dest=org.zumcabinet.FrontEnd /org/zumcabinet/FrontEnd \
      org.zumcabinet.FrontEnd1.CloseProgram | awk '/boolean/ {print $2}'
  }
  on_the_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.zumcabinet.FrontEnd | grep -q 'boolean true'
  }
  start
  wait_until on_the_bus || fail "the front end is not on the bus"
  [ "$(close_program)" = false ] || fail "CloseProgram with nothing started did not answer false"
  start_window_recorder
  program_pid=$(xdotool getwindowpid "$(recorder_window)")
  # Answered while the front end waits for the program.
  [ "$(close_program)" = true ] || fail "CloseProgram did not answer true"
  wait_until recorded "close ignored" || fail "the window was not asked to close"
  wait_until recorded "term ignored" || fail "no SIGTERM"
  program_gone() { ! kill -0 "$program_pid" 2>/dev/null; }
  wait_until program_gone || fail "the program still runs"
  wait_until focused || fail "the front end did not take the focus back"
  key Right
  expect_highlight 2 after-the-close
  [ "$(close_program)" = false ] || fail "CloseProgram after the close did not answer false"
  ;;
launch-wait)
  launch_menu
  # The started program waits at its end until the script lets it go.
  mkfifo "$work/hold"
  export ZUM_RECORD_HOLD="$work/hold"
  start
  expect_highlight 1 start
  focused || fail "ZumFE does not have the focus at start"
  key Return
  wait_for "$work/record.part" || fail "the program did not start"
  # Sent while the front end waits for the held program: the key stays in the queue and
  # nothing is drawn meanwhile. The key's events have reached the front end's X connection
  # and lie there unread while its thread sleeps in a system call: a wait that watched the
  # connection would have woken and read them.
  wait_until asleep_in_syscall || fail "the front end does not wait for the program"
  before=$(unread_bytes)
  key_unread() { [ "$(unread_bytes)" -ge $((before + key_bytes)) ] && asleep_in_syscall; }
  key Right
  wait_until key_unread || fail "the key was read during the wait ($(unread_bytes) bytes unread, $before before it)"
  shot frozen
  highlight_on 1 || fail "the key was handled during the wait"
  highlight_on 2 && fail "a frame was drawn during the wait"
  key_unread || fail "the key was read while the screen was taken"
  : >"$work/hold"
  wait_for "$work/record" || fail "the program did not end"
  # After the program: the focus back on the front end, then the queued key.
  expect_highlight 2 after-the-wait
  wait_until focused || fail "the front end did not take the focus back"
  [ "$(record_args "$work/record" | tr '\n' '|')" = "-x|a b|" ] || fail "arguments: $(record_args "$work/record")"
  [ "$(record_cwd "$work/record")" = "$work/Programs/Slow Start" ] || fail "folder: $(record_cwd "$work/record")"
  # Wait off: the front end goes on at once while the program, held, still runs.
  rm -f "$work/record"
  key Right
  expect_highlight 3 third
  key Return
  wait_for "$work/record.part" || fail "the program without wait did not start"
  key Left
  expect_highlight 2 moved-while-the-program-runs
  [ -e "$work/record" ] && fail "the program without wait ended before the front end moved on"
  : >"$work/hold"
  wait_for "$work/record" || fail "the program without wait did not run"
  [ "$(record_args "$work/record")" = "nowait" ] || fail "arguments: $(record_args "$work/record")"
  # A launcher whose program is missing says so in the frame; cancel answers it.
  key Left
  key Down
  expect_highlight 4 on-the-missing-program
  key Return
  eventually missing-program message_on_screen || fail "no message about the missing program"
  key Escape
  eventually answered eval "! message_on_screen" || fail "Escape did not answer the message"
  key Right
  expect_highlight 5 after-the-message
  kill -0 "$pid" || fail "ZumFE ended"
  ;;
folder-list)
  launch_menu
  mkdir -p "$work/Roms/Folder"
  for i in $(seq -w 1 25); do : >"$work/Roms/Game $i.rom"; done
  : >"$work/Roms/.hidden"
  start
  expect_highlight 1 start
  key Down
  key Right
  expect_highlight 5 on-the-list-item
  key Return
  # The list: the selection bar in blue across the upper panel (right of the text), white
  # below it, the lower panel white; the grid's highlight is gone.
  bar_on_first_line() { color_is 1240 32 "0 0 255"; }
  eventually list bar_on_first_line || fail "no selection bar on the first line ($(pixel 1240 32))"
  color_is 640 600 "255 255 255" || fail "the lower panel is not white ($(pixel 640 600))"
  color_is 640 355 "255 255 255" || fail "no panel at the bottom of the upper half ($(pixel 640 355))"
  highlight_on 5 && fail "the grid is still drawn"
  # Some text in the theme colour on the second line (".hidden" is the first).
  dark=$(convert "$file" -crop 200x20+30+62 -format "%[fx:minima.b < 0.6 && minima.r < 0.3]" info:)
  [ "$dark" = 1 ] || fail "no text on the second line"
  key Down
  key Down
  bar_left_first_line() { color_is 1240 32 "255 255 255"; }
  eventually down bar_left_first_line || fail "the bar did not move down"
  key Return
  wait_for "$work/record" || fail "the selected file was not started"
  [ "$(record_args "$work/record" | tr '\n' '|')" = "-f|$work/Roms/Game 02.rom|" ] ||
    fail "arguments: $(record_args "$work/record")"
  [ "$(record_cwd "$work/record")" = "$work/Programs/Slow Start" ] || fail "folder: $(record_cwd "$work/record")"
  # Still in the list after the program, with the focus back: one more Down, sent once the
  # front end has the keys again, moves the bar from the started file's line to the next.
  wait_until focused || fail "the front end did not take the focus back"
  # Lines are 28 pixels apart.
  key Down
  bar_on_fourth_line() { color_is 1240 $((32 + 3 * 28)) "0 0 255"; }
  eventually after-the-program bar_on_fourth_line || fail "the list changed after the program"
  bar_left_first_line || fail "the list changed after the program"
  color_is 1240 $((32 + 2 * 28)) "255 255 255" || fail "two bars after the program"
  key Escape
  expect_highlight 5 back-in-the-grid
  color_is 1240 32 "0 0 255" && fail "the list is still drawn"
  kill -0 "$pid" || fail "ZumFE ended"
  ;;
system-menu)
  # The default cabinet's own menu: System is item 6, Restart its item 2.
  cp "$cabinet/Menu.ini" "$work/"
  start
  expect_highlight 1 start
  key Down; key Right; key Right
  expect_highlight 6 on-system
  key Return
  key Right
  expect_highlight 2 on-restart
  key Return
  eventually refusal message_on_screen || fail "no message about the refused restart"
  # No window manager here, and none needed: the message is in the front end's own frame.
  xdotool key Return
  eventually answered eval "! message_on_screen" || fail "Enter did not answer the message"
  kill -0 "$pid" || fail "ZumFE ended after the refusal"
  wait_until focused || fail "the front end did not take the focus back after the message"
  # Still in the System menu and still driven by the keys.
  key Left
  expect_highlight 1 after-the-message
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "ok: $scenario"
