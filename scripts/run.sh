#!/usr/bin/env bash
# Sets up, builds, lays out a cabinet folder in run/ (the programs that are built and the
# default cabinet beside them) and starts ZumFE there.
#
# Without a display, ZumFE runs on a private Xvfb instead: a screenshot is taken after a
# second, its place is printed, and everything is stopped again.
#
# The settings (ZumTV.ini) and menus (Menu.ini) of run/ are the user's once they exist:
# they are copied from the default cabinet only when missing. The programs and the default
# theme are brought up to date on every run.
#
# ZUM_BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${ZUM_BUILD_DIR:-build}
run=$root/run

bash scripts/setup.sh

cmake -S . -B "$build" -G Ninja >/dev/null
# Everything `cmake --install` copies: the programs, the template and the desktop icons.
targets=(ZumFE zum_cabinet)
available=$(cmake --build "$build" --target help)
for program in ZumJoy ZumConf zum_icons; do
  if grep -qE "^$program(:| )" <<<"$available"; then targets+=("$program"); fi
done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

mkdir -p "$run"
for program in ZumFE ZumJoy ZumConf; do
  file=$(find "$build" -name "$program" -type f -perm -u+x -not -path '*/CMakeFiles/*' | head -n 1)
  if [ -n "$file" ]; then cp -f "$file" "$run/$program"; fi
done
cabinet=$build/cabinet/ZumCabinet
cp -n "$cabinet/ZumTV.ini" "$cabinet/Menu.ini" "$run/" 2>/dev/null || true
# The sample folder that the default menu's "Notes" list browses, the user's once it exists.
[ -e "$run/Notes" ] || cp -r "$cabinet/Notes" "$run/"
mkdir -p "$run/Themes"
cp -rf "$cabinet/Themes/." "$run/Themes/"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "run: starting ZumFE in $run"
  exec "$run/ZumFE"
fi

# No display: a private X server, chosen free by the server itself.
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$ready" 2>/dev/null &
xvfb=$!
zumfe=
stop() {
  if [ -n "$zumfe" ]; then
    kill "$zumfe" 2>/dev/null || true
    wait "$zumfe" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$ready"
}
trap stop EXIT
for _ in $(seq 1 100); do
  [ -s "$ready" ] && break
  sleep 0.05
done
[ -s "$ready" ] || { echo "run: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ready")"

echo "run: no display; starting ZumFE in $run on Xvfb $DISPLAY"
"$run/ZumFE" &
zumfe=$!
sleep 1
kill -0 "$zumfe" 2>/dev/null || { echo "run: ZumFE ended early" >&2; exit 1; }
import -window root "$run/screenshot.png"
echo "run: screenshot of the screen after one second: $run/screenshot.png"
