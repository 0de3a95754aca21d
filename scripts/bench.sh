#!/usr/bin/env bash
# Builds (optimised) and runs every benchmark; each prints its own figures and targets.
# Usage: scripts/bench.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUM_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
for b in common_ini_bench frontend_frame_bench joymapper_poll_bench launch_folder_bench \
         launch_start_bench config_monitor_bench menu_editor_bench; do
  echo "== $b"
  "$build/bench/$b"
done
echo "== ZumFE session (first frame, idle CPU, memory)"
bash bench/frontend_session.sh "$build"
echo "== ZumFE: a started program's window to its focus, CloseProgram to the menu's frame"
bash bench/launch_focus.sh "$build"
echo "== ZumJoy button press to key on the X server"
bash bench/joymapper_latency.sh "$build"
echo "== ZumJoy idle CPU and memory"
bash bench/joymapper_idle.sh "$build"
echo "== ZumJoy CPU with a pad reporting a thousand times a second"
bash bench/joymapper_reports.sh "$build"
echo "== ZumConf session (start to main window painted, memory, idle CPU)"
bash bench/config_session.sh "$build"
echo "== Cabinet session: start to the front end's first frame, with the window manager and without"
bash bench/cabinet_session.sh "$build"
