#!/usr/bin/env bash
# The cabinet session on a private Xvfb at 1920 x 1080, started from a DESTDIR install as a
# display manager starts it, on a cabinet folder made before (an evening's start): from the
# session command's start to the front end's first frame, with the window manager (openbox)
# and without it, runs taken in turn. Target: with / without at most 1.15. Also openbox's
# resident memory once the menu is shown.
# Usage: bench/cabinet_session.sh [build folder] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd -P)
runs=${2:-9}
cmake --build "$build" --target ZumFE ZumJoy ZumConf zum_cabinet zum_icons \
  frontend_present_probe session_monotonic_now >/dev/null
if ! command -v openbox >/dev/null; then
  echo "openbox is not installed: no figure (scripts/setup.sh installs it)"
  exit 0
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zum-session-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/tree cmake --install "$build" --prefix /usr >/dev/null
# Without the window manager: a PATH of every program but openbox.
mkdir "$work/no-wm"
IFS=: read -r -a dirs <<<"$PATH"
for ((i = ${#dirs[@]} - 1; i >= 0; i--)); do
  [ -d "${dirs[i]}" ] && ln -sf "${dirs[i]}"/* "$work/no-wm/" 2>/dev/null || true
done
rm -f "$work/no-wm/openbox"

cat >"$work/runs.sh" <<RUNS
#!/usr/bin/env bash
set -euo pipefail
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_RUNTIME_DIR=$work/runtime
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-system-bus
mkdir -p "\$XDG_DATA_HOME" && mkdir -p -m 700 "\$XDG_RUNTIME_DIR"
cp -r "$work/tree/usr/share/zum/cabinet" "\$XDG_DATA_HOME/zum"
one_run() {
  local probe=$work/probe first start session
  rm -f "\$probe"
  start=\$("$build/bench/session_monotonic_now")
  LD_PRELOAD=$build/bench/libfrontend_present_probe.so ZUM_PROBE_FILE=\$probe \\
    PATH=\$1 "$work/tree/usr/bin/zum-cabinet" 2>/dev/null &
  session=\$!
  until [ -s "\$probe" ]; do sleep 0.001; done
  read -r _ first <"\$probe"
  if [ "\$2" = with ] && [ -z "\${rss:-}" ]; then
    rss=\$(awk '/VmRSS/ { print \$2 }' "/proc/\$(pgrep -P "\$session" -x openbox)/status")
  fi
  kill -TERM "\$session"
  wait "\$session" 2>/dev/null || true
  echo "\$2 \$(((first - start) / 1000))"
}
for ((r = 0; r < $runs; r++)); do
  one_run "\$PATH" with
  one_run "$work/no-wm" without
done
echo "rss \$rss"
RUNS
chmod +x "$work/runs.sh"
scripts/with-xvfb.sh 1920x1080 -- "$work/runs.sh" >"$work/figures"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
with=$(awk '$1 == "with" { print $2 }' "$work/figures" | median)
without=$(awk '$1 == "without" { print $2 }' "$work/figures" | median)
rss=$(awk '$1 == "rss" { print $2 }' "$work/figures")
awk -v w="$with" -v n="$without" -v r="$runs" -v rss="$rss" 'BEGIN {
  printf "session start to first frame, median of %d: with openbox %.1f ms, without %.1f ms\n", r, w / 1000, n / 1000
  printf "ratio with / without: %.2f (target: at most 1.15)\n", w / n
  printf "openbox resident memory with the menu shown: %.1f MB\n", rss / 1024
}'
