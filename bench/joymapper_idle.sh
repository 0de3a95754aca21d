#!/usr/bin/env bash
# CPU (target: at most 0.5 % of one core over 10 s) and resident memory (target: at most
# 40 MB) of a running ZumJoy: with no joystick, and with an idle pad plugged in (target:
# 0.0 %, at most one clock tick; an emulated event device).
# Usage: bench/joymapper_idle.sh [build-folder]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
seconds=${ZUM_IDLE_SECONDS:-10}

if [ "${ZUM_IDLE_INNER:-}" != 1 ]; then
  ZUM_IDLE_INNER=1 exec "$here/../scripts/with-xvfb.sh" -- "$0" "$build"
fi

# CPU time of every thread of a process, in nanoseconds (the scheduler's own count, finer
# than the 10 ms ticks of /proc/PID/stat).
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'
}

# User and system time of a process in clock ticks (utime + stime of /proc/PID/stat).
cpu_ticks() {
  sed 's/.*) //' /proc/"$1"/stat | awk '{ print $12 + $13 }'
}

measure() {
  local name=$1
  shift
  local work
  work=$(mktemp -d)
  mkdir -m 700 "$work/run"
  # A cabinet's joystick section, so that the program reads a real mapping.
  printf '[ZumJoy]\r\nJoystickID=0\r\nUpKey=38\r\nDownKey=40\r\nLeftKey=37\r\nRightKey=39\r\nButton1=13\r\n' \
    >"$work/ZumTV.ini"
  (cd "$work" && XDG_RUNTIME_DIR="$work/run" exec "$@") &
  local pid=$!
  sleep 2
  local start end ticks
  start=$(cpu_ns "$pid")
  ticks=$(cpu_ticks "$pid")
  sleep "$seconds"
  end=$(cpu_ns "$pid")
  ticks=$(($(cpu_ticks "$pid") - ticks))
  local rss hwm
  rss=$(awk '/^VmRSS/ {print $2}' /proc/$pid/status)
  hwm=$(awk '/^VmHWM/ {print $2}' /proc/$pid/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$work"
  awk -v n="$name" -v t=$((end - start)) -v s="$seconds" -v rss="$rss" -v hwm="$hwm" \
    -v ticks="$ticks" \
    'BEGIN { printf "%-34s CPU %.3f %% of one core over %d s (%.1f ms, %d clock ticks)   RSS %.1f MB (peak %.1f MB)\n",
             n, 100 * t / 1e9 / s, s, t / 1e6, ticks, rss / 1024, hwm / 1024 }'
}

measure "ZumJoy, no joystick present" "$build/joymapper/ZumJoy"
measure "ZumJoy, idle emulated pad" umockdev-wrapper "$build/bench/joymapper_idle_zumjoy"
