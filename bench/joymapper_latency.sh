#!/usr/bin/env bash
# From an emulated pad's button event to the key event at a window on a private Xvfb.
# Usage: bench/joymapper_latency.sh [build-folder]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
exec "$here/../scripts/with-xvfb.sh" -- "$build/bench/joymapper_latency"
