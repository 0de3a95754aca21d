#!/usr/bin/env bash
# End to end: the installed session command on the X server of $DISPLAY, started from an
# install tree with a temporary home. Keys go in through XTest (xdotool); screenshots, the
# files of the cabinet folder, ZumJoy's guard and the processes show what happened.
# Usage: session_test.sh <install tree, prefix /usr> <e2e_lib.sh> <zumjoy_guard_held>
#                        <session_window> <first-start|signal|bad-input|cabinet-option|
#                         screen-1080p|screen-unknown|window-manager|no-window-manager|
#                         two-first-starts> [shots folder]
set -euo pipefail
tree=$(cd "$1" && pwd -P)
lib=$2
guard=$3
recording_window=$4
scenario=$5
shots=${6:-}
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
  wm=$(pgrep -P "$session" -x openbox || true)
  [ -z "$wm" ] || started+=("$wm")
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
  for p in $fe $joy $wm; do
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

# A PATH on which the window manager is not found: every other program still is.
path_without_window_manager() {
  local dirs=() i
  mkdir -p "$work/no-wm"
  IFS=: read -r -a dirs <<<"$PATH"
  # The last first, so that a program found earlier on PATH is the one linked.
  for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
    [ -d "${dirs[i]}" ] && ln -sf "${dirs[i]}"/* "$work/no-wm/" 2>/dev/null || true
  done
  rm -f "$work/no-wm/openbox"
  echo "$work/no-wm"
}

# The cabinet folder, made before the session starts, with the main menu's item 2 starting
# the recording window and item 3 the one that asks to be full screen; the front end waits
# for both.
record=$work/record
cabinet_with_recording_windows() {
  mkdir -p "$XDG_DATA_HOME"
  cp -r "$template" "$cabinet"
  chmod -R u+w "$cabinet"
  sed -i -E -e "s#^Item2EXE=.*#Item2EXE=$recording_window#" \
    -e "s#^Item2Params=https.*#Item2Params=window $record.window#" \
    -e "s#^Item3Type=LIST#Item3Type=LAUNCHER#" \
    -e "s#^Item3EXE=/usr/bin/xdg-open#Item3EXE=$recording_window#" \
    -e "0,/^Item3Params=\r?\$/s##Item3Params=fullscreen $record.fullscreen#" \
    -e "0,/^Item2Wait=0/s//Item2Wait=1/" -e "0,/^Item3Wait=0/s//Item3Wait=1/" "$cabinet/Menu.ini"
  grep -q "^Item3Params=fullscreen" "$cabinet/Menu.ini" || fail "no recording items in the menu"
}

recorded() { [ -f "$1" ] && grep -qx "$2" "$1"; }
program_window() {
  program=$(xdotool search --name '^session window$' 2>/dev/null | head -n 1 || true)
  [ -n "$program" ]
}
# Both look the window up again: SDL may make a program's window anew (for its renderer)
# just after the first one was found.
program_focused() { program_window && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$program" ]; }
program_covers_screen() {
  local geometry
  program_window || return 1
  geometry=$(xdotool getwindowgeometry "$program" 2>/dev/null) || return 1
  grep -q "Position: 0,0 " <<<"$geometry" && grep -q "Geometry: $screen_size\$" <<<"$geometry"
}
xmessage_window() {
  note=$(xdotool search --classname '^xmessage$' 2>/dev/null | head -n 1 || true)
  [ -n "$note" ]
}
note_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$note" ]; }
note_gone() { ! xdotool getwindowname "$note" >/dev/null 2>&1; }

case "$scenario" in
window-manager)
  # The session's window manager: a program started from the menu comes in front with the
  # keyboard, and the front end has it back after; a full-screen request covers the screen.
  screen_size=$(xdpyinfo | awk '$1 == "dimensions:" { print $2 }')
  cabinet_with_recording_windows
  # On a larger screen the theme's frame stays as it is drawn: the front end's own window
  # at the top left, where the window manager leaves it.
  [ "$screen_size" = 1280x720 ] || sed -i 's/^FillScreen=1/FillScreen=0/' "$cabinet/ZumTV.ini"
  start_session
  geometry=$(xdotool getwindowgeometry "$window")
  grep -q "Position: 0,0 " <<<"$geometry" && grep -q "Geometry: 1280x720$" <<<"$geometry" ||
    fail "the front end's window under the window manager: $geometry"
  [ -n "$wm" ] || fail "the session started no window manager: $(cat "$log")"
  config=$(tr '\0' '\n' <"/proc/$wm/cmdline" | sed -n '/^--config-file$/{n;p}')
  [ "$(readlink -f "$config")" = "$tree/usr/share/zum/openbox-rc.xml" ] ||
    fail "the window manager runs with $(tr '\0' ' ' <"/proc/$wm/cmdline")"
  expect_highlight 1 main-menu
  key Right
  expect_highlight 2 on-recording-item
  key Return
  while_running "$fe" program_window || fail "no window of the started program"
  while_running "$fe" program_focused ||
    fail "the started program has no focus: $(xdotool getwindowfocus getwindowname)"
  key a
  while_running "$fe" recorded "$record.window" "key A" || fail "the key did not reach the program"
  key Escape
  while_running "$fe" focused || fail "the front end has no focus back: $(cat "$record.window")"
  key Right
  expect_highlight 3 on-full-screen-item
  key Return
  program=
  while_running "$fe" program_window || fail "no window of the full-screen program"
  while_running "$fe" program_covers_screen ||
    fail "the full-screen request: $(xdotool getwindowgeometry "$program")"
  while_running "$fe" program_focused || fail "the full-screen program has no focus"
  shot full-screen-program
  key Escape
  while_running "$fe" focused || fail "the front end has no focus back after the full-screen program"
  # The default menu's notes: large enough to read from the sofa (each line of the first
  # note at least 3 % of the screen's height), closed with Enter.
  key Right
  expect_highlight 4 on-notes
  key Return
  key Return
  while_running "$fe" xmessage_window || fail "no note shown"
  while_running "$fe" note_focused || fail "the note has no focus"
  height=$(xdotool getwindowgeometry "$note" | awk '$1 == "Geometry:" { split($2, s, "x"); print s[2] }')
  lines=$(tr -d '\r' <"$cabinet/Notes/Adding programs.txt" | wc -l)
  [ "$height" -ge $((lines * ${screen_size#*x} * 3 / 100)) ] ||
    fail "the note is $height pixels high for $lines lines"
  shot note
  key Return
  while_running "$fe" note_gone || fail "Enter did not close the note"
  while_running "$fe" focused || fail "the front end has no focus back after the note"
  key Escape
  expect_highlight 4 back-in-main-menu
  key Left
  key Left
  key Down
  key Right
  expect_highlight 6 on-system
  key Return
  key Return
  end_of_session 0
  no_process_left
  ;;
no-window-manager)
  # Without the window manager the session runs as before: the front end, ZumJoy, the end.
  PATH=$(path_without_window_manager) start_session
  [ -z "$wm" ] || fail "a window manager was started"
  [ -n "$joy" ] || fail "the session did not start ZumJoy"
  while_running "$fe" focused || fail "the front end has no focus"
  quit_from_menu Return
  end_of_session 0
  no_process_left
  ;;
two-first-starts)
  # Two first starts at once: one makes the cabinet, the other says so in the session's
  # words and uses it. A stand-in ZumConf holds both after their copies are made and before
  # the renames, until both are there.
  mkdir -p "$work/two/usr/bin"
  ln -s "$tree/usr/share" "$work/two/usr/share"
  cp "$bin/zum-cabinet" "$work/two/usr/bin/"
  printf '#!/bin/sh\ncase "$*" in\n*--theme-for-screen*)\n  : >"%s/arrived.$$"\n  until [ -e "%s/go" ]; do sleep 0.01; done\n  exec "%s/ZumConf" "$@" ;;\nesac\n' \
    "$work" "$work" "$bin" >"$work/two/usr/bin/ZumConf"
  chmod +x "$work/two/usr/bin/ZumConf"
  "$work/two/usr/bin/zum-cabinet" --config 2>"$work/first.log" &
  first=$!
  "$work/two/usr/bin/zum-cabinet" --config 2>"$work/second.log" &
  second=$!
  started+=("$first" "$second")
  both_arrived() { [ "$(find "$work" -maxdepth 1 -name 'arrived.*' | wc -l)" = 2 ]; }
  while_running "$first" both_arrived || fail "the first start ended early: $(cat "$work/first.log")"
  : >"$work/go"
  wait "$first" || fail "the first start failed: $(cat "$work/first.log")"
  wait "$second" || fail "the second start failed: $(cat "$work/second.log")"
  logs=$(cat "$work/first.log" "$work/second.log")
  [ "$(grep -c "made the cabinet folder $cabinet\$" <<<"$logs")" = 1 ] || fail "not one maker: $logs"
  grep -qxF "zum-cabinet: another start of the session made the cabinet folder $cabinet meanwhile; using it" <<<"$logs" ||
    fail "the other start did not say so: $logs"
  ! grep -q "mv:" <<<"$logs" || fail "a raw error: $logs"
  cmp "$template/Menu.ini" "$cabinet/Menu.ini" || fail "the cabinet is not whole"
  [ -z "$(find "$XDG_DATA_HOME" -maxdepth 1 -name 'zum.new.*')" ] || fail "a copy was left: $(ls "$XDG_DATA_HOME")"
  ;;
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
