#!/usr/bin/env bash
# Installs what is needed, builds, lays out a demo program folder in demo/ and
# starts the program there as the family's menu program would.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target award-log-print

demo="$root/demo"
mkdir -p "$demo/data" "$demo/Log"
cp build/award-log-print "$demo/"
cp help/dizuroR4.html "$demo/"
crlf() { sed 's/$/\r/'; }
iconv -f UTF-8 -t CP932 tools/demo/Work.utf8.txt | crlf > "$demo/data/Work.Txt"
# The environment file is the user's: keep a saved correction across demo runs.
[ -f "$demo/ZAROZUV.ENV" ] || iconv -f UTF-8 -t CP932 tools/demo/ENV.utf8.txt | crlf > "$demo/ZAROZUV.ENV"
install -m 755 tools/demo/zarozuv.exe "$demo/zarozuv.exe"

# The menu program passes one leading character, then the environment file's path.
cmd=("$demo/award-log-print" "@$demo/ZAROZUV.ENV")
echo "Demo program folder: $demo (printed pages go to $demo/PDF when no printer is installed)"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${cmd[@]}"
else
  echo "No display: running on a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "${cmd[@]}"
fi
