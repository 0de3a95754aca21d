#!/usr/bin/env bash
# CPU of a running ZumJoy whose pad reports a thousand times a second, over 10 s (an
# emulated event device): the stick trembling inside its neutral zone (target: at most 2 %
# of one core) and the stick swinging through its bounds (target: at most 5 %). The threads
# that play the pad and serve its emulated device are left out of the count; each read of
# the emulated device still costs ZumJoy's thread a round trip to the emulation, which a
# kernel device does not.
# Usage: bench/joymapper_reports.sh [build-folder]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
seconds=${ZUM_REPORTS_SECONDS:-10}
rate=${ZUM_REPORTS_RATE:-1000}

if [ "${ZUM_REPORTS_INNER:-}" != 1 ]; then
  ZUM_REPORTS_INNER=1 exec "$here/../scripts/with-xvfb.sh" -- "$0" "$build"
fi

# CPU time of the process's threads but the emulation's, in nanoseconds (the scheduler's
# own count).
cpu_ns() {
  local sum=0 task
  for task in /proc/"$1"/task/*; do
    case "$(cat "$task/comm" 2>/dev/null)" in pad-player | umockdev) continue ;; esac
    sum=$((sum + $(awk '{ print $1 }' "$task/schedstat" 2>/dev/null || echo 0)))
  done
  echo "$sum"
}

# One measurement; empty when ZumJoy lost the emulated pad (the emulated device, a
# terminal, can hand a reader part of a report, which a kernel device never does).
measure_once() {
  local mode=$1
  local work
  work=$(mktemp -d)
  mkdir -m 700 "$work/run"
  printf '[ZumJoy]\r\nJoystickID=0\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\nButton1=13\r\n' \
    >"$work/ZumTV.ini"
  (cd "$work" && XDG_RUNTIME_DIR="$work/run" ZUM_REPORTS_MODE=$mode ZUM_REPORTS_RATE=$rate \
    exec umockdev-wrapper "$build/bench/joymapper_reports_zumjoy" 2>"$work/errors") &
  local pid=$!
  sleep 2
  local start end
  start=$(cpu_ns "$pid")
  sleep "$seconds"
  end=$(cpu_ns "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  grep -q 'stopped reading' "$work/errors" || echo $((end - start))
  rm -rf "$work"
}

measure() {
  local name=$1 mode=$2 target=$3 t=
  for _ in 1 2 3; do
    t=$(measure_once "$mode")
    [ -n "$t" ] && break
    echo "($name: the emulated pad was lost, measuring again)"
  done
  [ -n "$t" ] || { echo "$name: no figure, the emulated pad was lost three times"; return; }
  awk -v n="$name" -v t="$t" -v s="$seconds" -v target="$target" -v rate="$rate" \
    'BEGIN { printf "%-44s CPU %6.2f %% of one core over %d s (%.1f ms, %.2f us a report)   [target: at most %s %%]\n",
             n, 100 * t / 1e9 / s, s, t / 1e6, t / 1e3 / (s * rate), target }'
}

measure "ZumJoy, $rate reports/s inside the neutral zone" wobble 2
measure "ZumJoy, $rate reports/s through the bounds" sweep 5
