#!/usr/bin/env bash
# ZumFE's hand-over of the focus to a started program and its close over D-Bus, on a
# private Xvfb without a window manager and a private session bus.
# Usage: bench/launch_focus.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target launch_focus_bench >/dev/null
scripts/with-xvfb.sh 1280x720 -- dbus-run-session -- "$build/bench/launch_focus_bench" 10
