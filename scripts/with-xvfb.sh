#!/usr/bin/env bash
# Runs a command on a private Xvfb server (display chosen free), then stops the server.
# Usage: with-xvfb.sh [WIDTHxHEIGHT] -- command args...
set -euo pipefail
size=1280x720
if [ "${1:-}" != "--" ] && [ $# -gt 0 ]; then size=$1; shift; fi
[ "${1:-}" = "--" ] && shift
for n in $(seq 90 189); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { disp=$n; break; }
done
Xvfb ":$disp" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$disp" ] && break
  sleep 0.05
done
export DISPLAY=":$disp"
"$@"
