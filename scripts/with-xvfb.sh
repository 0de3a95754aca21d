#!/usr/bin/env bash
# Runs a command on a private Xvfb server, then stops the server.
# Usage: with-xvfb.sh [WIDTHxHEIGHT] -- command args...
# The server picks a free display itself (-displayfd), so wrappers started together never
# share one; -noreset keeps it up between the test's clients.
set -uo pipefail
size=1280x720
if [ "${1:-}" != "--" ] && [ $# -gt 0 ]; then size=$1; shift; fi
[ "${1:-}" = "--" ] && shift
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
xpid=$!
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -f "$ready"; true' EXIT
for _ in $(seq 1 200); do
  [ -s "$ready" ] && break
  sleep 0.05
done
disp=$(head -n1 "$ready")
if [ -z "$disp" ]; then
  echo "with-xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$disp"
"$@"
