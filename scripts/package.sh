#!/usr/bin/env bash
# Builds the Debian package (build/package/lorvani_*.deb) from a release build and checks it
# with lintian; fails when lintian reports an error. Install it with
#   apt-get install ./build/package/lorvani_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh --package
cmake --preset release
cmake --build --preset release
rm -f build/package/lorvani_*.deb
cpack --preset release
deb="$(ls build/package/lorvani_*.deb)"

echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
echo "== lintian"
lintian --fail-on error --display-info "$deb"
echo "lintian: no errors"
