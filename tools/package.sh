#!/usr/bin/env bash
# Builds the Debian package (program folder /opt/award-log-print) into build-deb/.
# Install it with: apt-get install ./build-deb/award-log-print_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
command -v dpkg-shlibdeps >/dev/null || {
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends dpkg-dev
}
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DAWARD_BUILD_TESTS=OFF -DAWARD_INSTALL_LAYOUT=debian
cmake --build build-deb -j"$(nproc)" --target award-log-print
(cd build-deb && cpack -G DEB)
ls -1 build-deb/*.deb
