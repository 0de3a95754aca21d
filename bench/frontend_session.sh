#!/usr/bin/env bash
# ZumFE's session figures on a private Xvfb: time to the first frame, idle CPU over 10 s
# (from /proc), resident memory. Usage: bench/frontend_session.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target frontend_session >/dev/null
exec scripts/with-xvfb.sh 1280x720 -- "$build/bench/frontend_session"
