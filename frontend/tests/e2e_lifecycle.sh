#!/usr/bin/env bash
# End to end: how the built ZumFE starts, tells of trouble and ends, on the X server of
# $DISPLAY (no-display runs without one). Keys go in through xdotool; screenshots, exit
# statuses, standard error and the X server's window list show what happened.
# Usage: e2e_lifecycle.sh <ZumFE> <default cabinet folder>
#          <gone-start-folder|no-display|messages|signals|kill|quit-status> [runs] [shots folder]
set -euo pipefail
zumfe=$1
cabinet=$2
scenario=$3
runs=${4:-100}
shots=${5:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/zumfe-life-XXXXXX")
work=$(cd "$work" && pwd -P)
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

lay_default_cabinet "$cabinet"
# The pad's select and cancel keys as ZumJoy sends them: X and Z, keys no message box of a
# windowing library knows.
sed -e 's/^SelectKey=.*/SelectKey=88/' -e 's/^CancelKey=.*/CancelKey=90/' "$cabinet/ZumTV.ini" \
  >"$work/ZumTV.ini"

# Nine items whose icons are all missing: nine troubles in the first frame. Item 1 restarts
# the machine, which is refused here.
broken_menu() {
  {
    printf '[Main]\r\nNumItems=9\r\nItem1Type=REBOOT\r\n'
    for i in $(seq 1 9); do printf 'Item%dName=Game %d\r\nItem%dIcon=gone%d.bmp\r\n' "$i" "$i" "$i" "$i"; done
  } >"$work/Menu.ini"
}
# One item of a kind, with the theme's own icon, and more lines of item 1.
one_item_menu() {
  printf '[Main]\r\nNumItems=1\r\nItem1Name=It\r\nItem1Icon=games.bmp\r\nItem1Type=%s\r\n%b' \
    "$1" "${2:-}" >"$work/Menu.ini"
}

background_drawn() {
  local r g b
  read -r r g b < <(pixel 640 40)
  [ "$b" -gt 40 ]
}
no_message() { ! message_on_screen; }
expect_message() { eventually "$1" message_on_screen || fail "$1: no message on the screen"; }
expect_no_message() { eventually "$1" no_message || fail "$1: the message is still on the screen"; }
# Waits for the front end's end: `status` is its exit status, or 128 + the signal that ended it.
await_end() {
  status=0
  wait "$pid" || status=$?
  pid=
}

case "$scenario" in
gone-start-folder)
  # Started from a folder that was removed meanwhile: it finds its cabinet in its own folder.
  one_item_menu MENU
  gone() { mkdir "$work/gone" && cd "$work/gone" && rmdir "$work/gone"; }
  start gone
  eventually started background_drawn || fail "no frame drawn ($(pixel 640 40))"
  kill -TERM "$pid"
  await_end
  [ "$status" = 0 ] || fail "status $status: $(cat "$work/out.log")"
  ;;
no-display)
  # No X server at all, or none where DISPLAY points: a clear word and a failure status,
  # not a front end running where nobody sees it.
  one_item_menu MENU
  for display in "" ":4711"; do
    status=0
    if [ -z "$display" ]; then
      env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$work/ZumFE" >"$work/out.log" 2>&1 || status=$?
    else
      env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" "$work/ZumFE" >"$work/out.log" 2>&1 ||
        status=$?
    fi
    [ "$status" = 1 ] || fail "DISPLAY '$display': status $status"
    grep -q "^ZumFE: No display to show the front end on" "$work/out.log" ||
      fail "DISPLAY '$display': $(cat "$work/out.log")"
  done
  ;;
messages)
  broken_menu
  start
  # The nine missing icons of the first frame: one message, answered with one press.
  expect_message first-frame
  key x
  expect_no_message answered-with-select
  # Keys reach the menu again: select on item 1 asks for a restart, which is refused.
  key x
  expect_message refused-restart
  key z
  expect_no_message answered-with-cancel
  key x
  expect_message refused-again
  key Return
  expect_no_message answered-with-return
  kill -0 "$pid" || fail "ZumFE ended"
  ;;
signals)
  # A message on the screen does not hold off SIGTERM.
  broken_menu
  start
  expect_message message
  kill -TERM "$pid"
  await_end
  [ "$status" = 0 ] || fail "SIGTERM with a message up: status $status: $(cat "$work/out.log")"

  # Nor does a program the front end waits for, which runs on. It tells its pid, then reads
  # from a FIFO that only the test writes to.
  mkfifo "$work/hold"
  cat >"$work/program" <<SCRIPT
#!/bin/sh
echo \$\$ >"$work/started.part" && mv "$work/started.part" "$work/started"
read -r line <"$work/hold"
echo "\$line" >"$work/finished"
SCRIPT
  chmod +x "$work/program"
  one_item_menu LAUNCHER 'Item1EXE=program\r\nItem1Wait=1\r\n'
  start
  eventually started background_drawn || fail "no frame drawn"
  key x
  wait_for "$work/started" || fail "the program did not start"
  kill -INT "$pid"
  await_end
  [ "$status" = 0 ] || fail "SIGINT during the wait: status $status: $(cat "$work/out.log")"
  kill -0 "$(cat "$work/started")" || fail "the program ended with the front end"
  echo go >"$work/hold"
  wait_for "$work/finished" || fail "the program did not run on"
  [ "$(cat "$work/finished")" = go ] || fail "the program did not run on"
  ;;
kill)
  # Killed with a message on the screen: nothing of the front end stays on the screen.
  broken_menu
  start
  expect_message message
  kill -KILL "$pid"
  await_end
  gone_from_screen() { ! xwininfo -root -children | grep -q '"ZumFE":'; }
  eventually killed gone_from_screen || fail "a window of ZumFE outlived it: $(xwininfo -root -children | grep '"ZumFE":')"
  ! pgrep -f "^$work/ZumFE" >/dev/null || fail "a process of ZumFE outlived it"
  ;;
quit-status)
  # Quit at once after the first frame, on a machine kept busy: every run ends with status
  # 0 and says nothing.
  one_item_menu QUIT
  busy() { while :; do :; done; }
  busy &
  busy1=$!
  busy &
  busy2=$!
  # A session bus of its own, as a desktop session has: without one the front end says so.
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus-address" 4>"$work/bus-pid"
  bus_pid=$(cat "$work/bus-pid")
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  trap 'kill $busy1 $busy2 $bus_pid 2>/dev/null; cleanup' EXIT
  # Each run: up to the first frame with the focus, then the end that `end_it` makes.
  quit_runs() {
    local count=$1 end_it=$2 run
    for run in $(seq 1 "$count"); do
      start
      for _ in $(seq 1 400); do
        xdotool search --onlyvisible --pid "$pid" --name '^ZumFE$' >/dev/null 2>&1 && focused && break
        sleep 0.01
      done
      focused || fail "$end_it $run: the window did not come up"
      "$end_it"
      await_end
      [ "$status" = 0 ] || fail "$end_it $run: status $status: $(cat "$work/out.log")"
      [ ! -s "$work/out.log" ] || fail "$end_it $run: $(cat "$work/out.log")"
    done
  }
  quit_item() { key x; }
  terminate() { kill -TERM "$pid"; }
  quit_runs "$runs" quit_item
  quit_runs $((runs / 10)) terminate
  echo "$runs quits and $((runs / 10)) SIGTERMs, each with status 0"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "ok: $scenario"
