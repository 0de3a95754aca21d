# Shared by the ZumFE end-to-end scripts (sourced, not run). The caller sets `work` (its
# temporary cabinet, holding ZumFE) and `shots` (a folder to keep screenshots in, or empty)
# before sourcing; `shot_window=1` takes screenshots of ZumFE's window instead of the screen.

pid=
window=
cleanup() {
  # SIGKILL: whatever state a failed test left the front end in.
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The default cabinet's theme (from the cabinet folder $1) and the program $zumfe in $work.
# A restart request never reaches the machine's own logind: it fails whatever the machine.
lay_default_cabinet() {
  mkdir -p "$work/Themes"
  cp -r "$1/Themes/Default" "$work/Themes/"
  # The grid these scripts' coordinates were worked out for: three columns of 160-pixel
  # icons (the theme's pictures are drawn at its own sizes; the highlight still frames them).
  printf '1280\n720\nDejaVu Sans\n18\nclNavy\n200\n160\n64\n56\n3\n' \
    > "$work/Themes/Default/resolution.txt"
  cp "$zumfe" "$work/ZumFE"
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
}

# Starts ZumFE from another folder (it must find its cabinet by itself) and waits for its window.
# A function named as the argument runs first in the starting shell (it may change the folder).
# SIGINT is reset to its default: a background job of a script would ignore it.
start() {
  local setup=${1:-}
  (
    cd / || exit 1
    if [ -n "$setup" ]; then "$setup" || exit 1; fi
    exec env --default-signal=INT "$work/ZumFE"
  ) >"$work/out.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    window=$(xdotool search --pid "$pid" --name '^ZumFE$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || fail "no ZumFE window"
}

n=0
shot() {
  n=$((n + 1))
  file="$work/shot$n-$1.png"
  if [ -n "${shot_window:-}" ]; then import -window "$window" "$file"; else import -window root "$file"; fi
  [ -z "$shots" ] || cp "$file" "$shots/"
}

# The colour of a pixel of the last screenshot, as "r g b".
pixel() {
  convert "$file" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]\n" info:
}

# The default theme's highlight picture is a gold frame: strong red, some green, little blue.
is_gold() {
  local r g b
  read -r r g b < <(pixel "$1" "$2")
  [ "$r" -gt 200 ] && [ "$g" -gt 100 ] && [ "$b" -lt 130 ]
}

# A busy machine may take a while to show a frame: new screenshots until the check holds,
# for up to ten seconds.
eventually() {
  local what=$1
  shift
  for _ in $(seq 1 40); do
    shot "$what"
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

# Runs the command until it holds, for up to ten seconds.
wait_until() {
  for _ in $(seq 1 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
# Waits for the file to appear.
wait_for() { wait_until test -e "$1"; }

key() { xdotool key "$1"; }

# A window of its own for a message, as SDL's message box was: a top-level window titled
# like the program, other than its window (it does not name its process).
message_window() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '$2 == "\"ZumFE\":" {print $1}'); do
    if [ "$((id))" != "$window" ]; then
      echo "$((id))"
      return 0
    fi
  done
  return 1
}

focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }

# The message box drawn over the frame, in the last screenshot: its button is the one patch
# of pure blue on a menu screen (the folder list's selection bar is blue too).
message_drawn() {
  local blue
  blue=$(convert "$file" -format %c histogram:info:- | awk '/#0000FF/ {n += $1} END {print n + 0}')
  [ "$blue" -gt 400 ]
}
message_on_screen() { message_drawn || message_window >/dev/null; }
