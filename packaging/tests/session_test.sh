#!/usr/bin/env bash
# End to end: the installed session command on the X server of $DISPLAY, started from an
# install tree with a temporary home. Keys go in through XTest (xdotool); screenshots, the
# files of the cabinet folder, ZumJoy's guard and the processes show what happened.
# Usage: session_test.sh <install tree, prefix /usr> <e2e_lib.sh> <zumjoy_guard_held>
#                        <first-start|signal|bad-input|cabinet-option|screen-1080p|
#                         screen-unknown> [shots folder]
set -euo pipefail
tree=$(cd "$1" && pwd -P)
lib=$2
guard=$3
scenario=$4
shots=${5:-}
bin=$tree/usr/bin
template=$tree/usr/share/zum/cabinet

work=$(mktemp -d "${TMPDIR:-/tmp}/zum-session-XXXXXX")
work=$(cd "$work" && pwd -P)
# shellcheck source=../../frontend/tests/e2e_lib.sh
source "$lib"

# Every process the test started, ended by its id whatever happens.
started=()
cleanup() {
  local p
  for p in "${started[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
  for p in "${started[@]}"; do wait "$p" 2>/dev/null || true; done
  chmod -R u+rwx "$work" 2>/dev/null || true
  rm -rf "$work"
}

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Never the machine's own logind, whatever item is pressed.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
cabinet=$XDG_DATA_HOME/zum
log=$work/session.log

# The default theme at 1280 x 720: six items, four in the first row at x = 288, 480, 672,
# 864, y = 360, and two centred below at x = 480, 672, y = 528. The highlight (160, gold)
# lies 16 pixels around the icon (128).
col() {
  local c=$((($1 - 1) % 4))
  [ "$1" -le 4 ] || c=$((c + 1))
  echo $((288 + c * 192))
}
row() { echo $((360 + ($1 - 1) / 4 * 168)); }
highlight_on() { is_gold $(($(col "$1") - 10)) $(($(row "$1") + 80)); }
expect_highlight() { eventually "$2" highlight_on "$1" || fail "$2: the highlight is not on item $1"; }

running() { [ -n "$1" ] && [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; }

# Waits for a condition for as long as process $1 runs; a hang is the test's timeout.
while_running() {
  local pid=$1
  shift
  until "$@"; do
    running "$pid" || return 1
    sleep 0.05
  done
}

front_end_window() {
  window=$(xdotool search --pid "$1" --name '^ZumFE$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ]
}

# Starts the session command of `$1` (default: the tree's) and waits for the front end's
# window; sets session, fe, joy and window.
start_session() {
  "${1:-$bin}/zum-cabinet" >>"$log" 2>&1 &
  session=$!
  started+=("$session")
  fe=
  window=
  while_running "$session" eval 'fe=$(pgrep -P "$session" -x ZumFE)' ||
    fail "the session ended without a front end: $(cat "$log")"
  started+=("$fe")
  while_running "$fe" front_end_window "$fe" || fail "the front end ended: $(cat "$log")"
  joy=$(pgrep -P "$session" -x ZumJoy || true)
  [ -z "$joy" ] || started+=("$joy")
}

# Whether a ZumJoy holds the display's one-copy guard, looked at without taking it.
guard_held() { "$guard"; }
guard_free() {
  local status=0
  "$guard" || status=$?
  [ "$status" = 1 ]
}

# ZumJoy's Qt platform, once loaded: in the session it has no window to show, and without a
# tray an X window would sit over the front end.
joy_platform() {
  platform=$(grep -o 'platforms/libq[a-z]*\.so' "/proc/$1/maps" 2>/dev/null | head -n 1 || true)
  [ -n "$platform" ]
}

# A second ZumJoy on the display is turned away while the first runs.
second_joy_refused() {
  local status=0
  "$bin/ZumJoy" --cabinet "$template" >"$work/second.out" 2>&1 || status=$?
  [ "$status" = 1 ] && grep -q "^ZumJoy: already running on display" "$work/second.out" ||
    fail "a second ZumJoy was not turned away: status $status; $(cat "$work/second.out")"
}

# Main menu: System is item 6, its Quit item 1.
quit_from_menu() {
  local select=$1
  expect_highlight 1 main-menu
  key Right; key Down; key Right
  expect_highlight 6 on-system
  key "$select"
  key "$select"
}

# The session's end, with one of the statuses given.
end_of_session() {
  set +e
  wait "$session"
  status=$?
  set -e
  local expected
  for expected in "$@"; do [ "$status" = "$expected" ] && return 0; done
  fail "the session ended with $status, not $*; the front end's window was $(printf 0x%x "$window"); the session said: $(cat "$log")"
}

no_process_left() {
  local p
  for p in $fe $joy; do
    ! kill -0 "$p" 2>/dev/null || fail "process $p ($(cat /proc/"$p"/comm 2>/dev/null)) is still running"
  done
  ! pgrep -f -- "$work" >/dev/null || fail "processes left on the test's folders: $(pgrep -a -f -- "$work")"
  guard_free || fail "ZumJoy's guard is still held"
}

theme_setting() { tr -d '\r' <"$cabinet/ZumTV.ini" | grep -i '^Theme='; }
# The 1080p theme's first item: icon (192) at 432, 540, its highlight (240) 24 around it.
on_1080p_item_1() { is_gold $((432 - 15)) $((540 + 120)); }
# The root window's weave is black and white; the theme's dark blue background is neither.
covered_at() {
  local r g b
  read -r r g b < <(pixel "$1" "$2")
  [ "$b" -gt 30 ] && [ "$b" -lt 250 ] && [ "$r" -lt 200 ]
}

case "$scenario" in
screen-1080p)
  # A first start on a 1920 x 1080 screen takes the 1080p theme, edge to edge.
  start_session
  [ "$(theme_setting)" = "Theme=Default 1080p" ] || fail "the new cabinet's theme: $(theme_setting)"
  eventually 1080p-item-1 on_1080p_item_1 || fail "the 1080p theme's highlight is not on item 1"
  covered_at 1910 1070 || fail "the bottom right corner is not the theme's ($(pixel 1910 1070))"
  covered_at 5 5 || fail "the top left corner is not the theme's ($(pixel 5 5))"
  ;;
screen-unknown)
  # Without a screen size the template's theme stays, and the front end comes up.
  mkdir "$work/no-size"
  printf '#!/bin/sh\nexit 1\n' >"$work/no-size/xdpyinfo"
  chmod +x "$work/no-size/xdpyinfo"
  PATH=$work/no-size:$PATH start_session
  cmp "$template/ZumTV.ini" "$cabinet/ZumTV.ini" || fail "the template's settings were changed"
  [ "$(theme_setting)" = "Theme=Default" ] || fail "the new cabinet's theme: $(theme_setting)"
  ;;
first-start)
  [ ! -e "$cabinet" ] || fail "a cabinet folder before the first start"
  start_session
  shot session-start
  for file in ZumTV.ini Menu.ini Notes/Welcome.txt Themes/Default/background.bmp; do
    cmp "$template/$file" "$cabinet/$file" || fail "the cabinet folder has no copy of $file"
  done
  [ -n "$joy" ] || fail "the session did not start ZumJoy"
  while_running "$joy" guard_held || fail "ZumJoy ended without its guard: $(cat "$log")"
  [ "$(readlink "/proc/$joy/cwd")" = "$cabinet" ] || fail "ZumJoy runs in $(readlink "/proc/$joy/cwd")"
  second_joy_refused
  while_running "$joy" joy_platform "$joy" || fail "ZumJoy ended: $(cat "$log")"
  [ "$platform" != platforms/libqxcb.so ] || fail "ZumJoy shows a window on the display"
  quit_from_menu Return
  end_of_session 0
  no_process_left
  ! grep -q Terminated "$log" || fail "the session's log reports ZumJoy's end as a fault: $(cat "$log")"

  # The user's changes stay: Enter no longer selects, Space does.
  sed -i -E 's/^SelectKey=13(\r?)$/SelectKey=32\1/' "$cabinet/ZumTV.ini"
  grep -q '^SelectKey=32' "$cabinet/ZumTV.ini" || fail "no select key to edit"
  cp "$cabinet/ZumTV.ini" "$work/edited.ini"
  rm "$cabinet/Notes/Keys.txt"
  start_session
  quit_from_menu space
  end_of_session 0
  no_process_left
  cmp "$work/edited.ini" "$cabinet/ZumTV.ini" || fail "the edited ZumTV.ini was changed"
  [ ! -e "$cabinet/Notes/Keys.txt" ] || fail "a removed file came back"
  ;;
signal)
  # The front end killed: ZumJoy ends too, the session ends with the front end's status.
  start_session
  while_running "$joy" guard_held || fail "ZumJoy ended without its guard: $(cat "$log")"
  kill -KILL "$fe"
  end_of_session 137
  no_process_left
  # The display manager ends the session: the front end and ZumJoy end with it.
  start_session
  while_running "$joy" guard_held || fail "ZumJoy ended without its guard: $(cat "$log")"
  kill -TERM "$session"
  end_of_session 0 143
  no_process_left
  ;;
bad-input)
  # A cabinet folder that cannot be made: the default cabinet is shown, the reason said.
  : >"$work/a-file"
  XDG_DATA_HOME=$work/a-file/share start_session
  quit_from_menu Return
  end_of_session 0
  no_process_left
  grep -q "cannot make the cabinet folder $work/a-file/share/zum" "$log" || fail "no reason given: $(cat "$log")"
  grep -q "showing the default cabinet" "$log" || fail "no word of the default cabinet: $(cat "$log")"

  # ZumJoy already running: the front end comes up, that ZumJoy is left alone.
  : >"$log"
  "$bin/ZumJoy" --cabinet "$template" 2>>"$work/own.log" &
  own=$!
  started+=("$own")
  while_running "$own" guard_held || fail "the first ZumJoy ended: $(cat "$work/own.log")"
  start_session
  while_running "$session" grep -q "ZumJoy: already running" "$log" || fail "the session ended: $(cat "$log")"
  quit_from_menu Return
  end_of_session 0
  kill -0 "$own" || fail "the session ended the ZumJoy it did not start"
  kill "$own"
  wait "$own" || true
  no_process_left

  # No template and no cabinet folder: the front end still comes up, on its own folder.
  : >"$log"
  mkdir -p "$work/bare/usr"
  cp -r "$bin" "$work/bare/usr/"
  XDG_DATA_HOME=$work/fresh start_session "$work/bare/usr/bin"
  grep -q "default cabinet $work/bare/usr/bin/../share/zum/cabinet is missing" "$log" ||
    fail "no reason given: $(cat "$log")"
  [ ! -e "$work/fresh/zum" ] || fail "a cabinet folder was made from nothing"
  # Without a theme the front end says so in a message; answered, it goes on.
  eventually no-theme message_on_screen || fail "no word of the missing theme on the screen"
  key Return
  eventually answered eval '! message_on_screen' || fail "the message is still on the screen"
  kill -0 "$fe" || fail "the front end ended"
  kill -TERM "$session"
  end_of_session 0 143
  no_process_left
  ;;
cabinet-option)
  # The installed programs with --cabinet: a bad folder ends them with status 2 and the
  # reason; a relative one is taken from the current folder. Root reads every folder, so
  # the unreadable one is tried as an ordinary user.
  chmod 755 "$work"
  cp "$bin/ZumFE" "$bin/ZumJoy" "$bin/ZumConf" "$work/"
  : >"$work/a-file"
  mkdir -m 000 "$work/unreadable"
  for program in ZumFE ZumJoy ZumConf; do
    for folder in missing a-file unreadable; do
      run=("$work/$program" --cabinet "$work/$folder")
      if [ "$folder" = unreadable ] && [ "$(id -u)" = 0 ]; then
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
      fi
      set +e
      "${run[@]}" >"$work/out" 2>&1
      status=$?
      set -e
      [ "$status" = 2 ] || fail "$program on $folder: status $status; $(cat "$work/out")"
      grep -q "^$program: the cabinet.* \"$work/$folder\" " "$work/out" ||
        fail "$program on $folder: $(cat "$work/out")"
    done
  done
  cp -r "$template" "$work/cab"
  (cd "$work" && exec ./ZumFE --cabinet cab) >"$work/out" 2>&1 &
  pid=$!
  started+=("$pid")
  window=
  while_running "$pid" front_end_window "$pid" ||
    fail "no ZumFE window: $(cat "$work/out")"
  expect_highlight 1 relative-cabinet
  [ "$(readlink "/proc/$pid/cwd")" = "$work/cab" ] || fail "ZumFE runs in $(readlink "/proc/$pid/cwd")"
  (cd "$work/cab/Notes" && exec "$work/ZumJoy" --cabinet ..) >"$work/joy.out" 2>&1 &
  joy=$!
  started+=("$joy")
  while_running "$joy" guard_held || fail "ZumJoy ended: $(cat "$work/joy.out")"
  [ "$(readlink "/proc/$joy/cwd")" = "$work/cab" ] || fail "ZumJoy runs in $(readlink "/proc/$joy/cwd")"

  # The session command's --config, called through a link: ZumConf on the user's cabinet
  # folder, made first. A stand-in ZumConf beside it writes down its arguments.
  mkdir -p "$work/conf/usr/bin"
  ln -s "$tree/usr/share" "$work/conf/usr/share"
  cp "$bin/zum-cabinet" "$work/conf/usr/bin/"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/conf-args" >"$work/conf/usr/bin/ZumConf"
  chmod +x "$work/conf/usr/bin/ZumConf"
  ln -s "$work/conf/usr/bin/zum-cabinet" "$work/zum-cabinet"
  "$work/zum-cabinet" --config 2>>"$log" || fail "--config: $(cat "$log")"
  [ "$(cat "$work/conf-args")" = "--cabinet
$cabinet" ] || fail "ZumConf was started with: $(cat "$work/conf-args")"
  cmp "$template/ZumTV.ini" "$cabinet/ZumTV.ini" || fail "--config did not make the cabinet folder"
  set +e
  "$work/conf/usr/bin/zum-cabinet" --bogus 2>"$work/out"
  status=$?
  set -e
  [ "$status" = 2 ] && grep -q "usage: zum-cabinet" "$work/out" || fail "--bogus: $status $(cat "$work/out")"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac
echo "ok: $scenario"
