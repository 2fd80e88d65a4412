#!/usr/bin/env bash
# Builds Lorvani and runs it on the starter dictionary (made beside the executable on the first
# build, never overwritten afterwards). Without a display it runs under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh --run
cmake --preset release
cmake --build --preset release

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/app/lorvani
fi
echo "No display found: running under xvfb-run (a virtual screen; nothing appears here)."
echo "On a desktop, start build/release/app/lorvani directly."
exec xvfb-run -a -s "-screen 0 1024x768x24" build/release/app/lorvani
