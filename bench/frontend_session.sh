#!/usr/bin/env bash
# ZumFE's session figures on a private Xvfb: time to the first frame, idle CPU over 10 s
# (from /proc), resident memory: the 720p theme at 1280 x 720, the 1080p theme at
# 1920 x 1080, and the 1080p theme filling a 3840 x 2160 screen.
# Usage: bench/frontend_session.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target frontend_session >/dev/null
for run in "1280x720 Default 0" "1920x1080 Default 1080p 0" "3840x2160 Default 1080p 1"; do
  read -r screen theme_and_fill <<<"$run"
  theme=${theme_and_fill% *}
  fill=${theme_and_fill##* }
  ZUM_SCREEN=$screen scripts/with-xvfb.sh "$screen" -- "$build/bench/frontend_session" 11 10 "$theme" "$fill"
done
