#!/usr/bin/env bash
# ZumConf's session figures on a private Xvfb: start to the main window painted, memory,
# idle CPU with the joystick monitor watching. Usage: bench/config_session.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target config_session >/dev/null
exec scripts/with-xvfb.sh 1280x720 -- "$build/bench/config_session"
