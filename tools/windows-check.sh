#!/usr/bin/env bash
# Compiles every source file of the program for Windows (MinGW, syntax only)
# against this machine's Qt headers: finds calls and headers that exist only on
# Linux. It is no Windows build; see "Windows build" in README.md for that.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v x86_64-w64-mingw32-g++-posix >/dev/null || {
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends g++-mingw-w64-x86-64-posix
}
q=$(dirname "$(find /usr/include -path '*qt6/QtCore/qglobal.h' | head -1)")/..
failed=0
for f in app/*.cpp cli/*.cpp desktop/*.cpp model/*.cpp platform/*.cpp print/*.cpp records/*.cpp sheet/*.cpp calibration/*.cpp elog/*.cpp logread/*.cpp award/*.cpp windows/*.cpp; do
  x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -w -I. -I"$q" -I"$q/QtCore" -I"$q/QtGui" \
    -I"$q/QtWidgets" -I"$q/QtPrintSupport" -DAWARD_VERSION="\"check\"" "$f" || { echo "FAILED: $f"; failed=1; }
done
[ "$failed" = 0 ] && echo "All sources compile for Windows."
exit "$failed"
