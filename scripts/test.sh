#!/usr/bin/env bash
# Builds Lorvani with warnings as errors under AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless (the debug-sanitize preset in CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset debug-sanitize
cmake --build --preset debug-sanitize
ctest --preset debug-sanitize
