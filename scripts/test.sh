#!/usr/bin/env bash
# Builds Lorvani with warnings as errors under AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless (the debug-sanitize preset in CMakePresets.json); then the tests
# of the background reading under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake --preset debug-sanitize
cmake --build --preset debug-sanitize
ctest --preset debug-sanitize

# The programs whose dictionary is read on threads of their own, again under ThreadSanitizer
# (the debug-threads preset).
cmake --preset debug-threads
cmake --build --preset debug-threads
ctest --preset debug-threads
