#!/usr/bin/env bash
# Builds Lorvani with warnings as errors under AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLORVANI_WERROR=ON -DLORVANI_SANITIZE=ON -DLORVANI_BUILD_TESTS=ON -DLORVANI_BUILD_BENCHMARKS=ON
cmake --build build/test
cd build/test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300
