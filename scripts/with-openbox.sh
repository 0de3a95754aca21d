#!/usr/bin/env bash
# Runs a command with openbox managing the windows of the current X display (a private Xvfb
# from with-xvfb.sh), then stops openbox.
# Usage: with-openbox.sh command args...
set -uo pipefail
if ! command -v openbox >/dev/null; then
  echo "with-openbox: openbox is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
config=$(mktemp -d)
# No session, no menu, no autostart: a plain window manager with its usual frame.
XDG_CONFIG_HOME=$config XDG_CONFIG_DIRS=$config openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null; rm -rf "$config"; true' EXIT
# The window manager is up once it names itself on the root window.
for _ in $(seq 1 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 $wm 2>/dev/null || { echo "with-openbox: openbox did not start" >&2; exit 1; }
  sleep 0.05
done
"$@"
