#!/usr/bin/env bash
# Runs a command through the project's Xvfb wrapper (first argument), and again when the
# wrapper's own server lost its display to a wrapper that started at the same moment: the
# two tests would then share one server and type into each other's windows.
set -uo pipefail
wrapper=$1
shift
lost=$(mktemp)
trap 'rm -f "$lost"' EXIT
for attempt in 1 2 3 4 5 6; do
  rm -f "$lost"
  # The server that holds the display must be the wrapper's own child.
  LOST_MARK=$lost "$wrapper" -- bash -c '
    owner=$(tr -d " \n" <"/tmp/.X${DISPLAY#:}-lock" 2>/dev/null)
    parent=$(awk "{ print \$4 }" "/proc/$owner/stat" 2>/dev/null)
    if [ -z "$owner" ] || [ "$parent" != "$PPID" ]; then touch "$LOST_MARK"; exit 1; fi
    unset LOST_MARK
    exec "$@"' on-private-xvfb "$@"
  rc=$?
  [ -e "$lost" ] || exit "$rc"
  echo "on-private-xvfb: another server took the display, trying again ($attempt)" >&2
  sleep "0.$((RANDOM % 5 + 1))"
done
echo "on-private-xvfb: found no display of our own" >&2
exit 1
