#!/usr/bin/env bash
# Installs what is needed, builds, lays out a demo program folder in demo/ and
# starts the program there as the family's menu program would.
#   bash tools/demo.sh              the family's way: demo/data/Work.Txt, demo/ZAROZUV.ENV
#   bash tools/demo.sh standalone   on its own, with the sample ADIF log demo/sample.adi
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
mode=${1:-family}
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target award-log-print

demo="$root/demo"
# The program folder as the install lays it out; then the family's side: a
# sample work file, the environment file and a stand-in menu program.
cmake --install build --prefix "$demo" >/dev/null
crlf() { sed 's/$/\r/'; }
iconv -f UTF-8 -t CP932 tools/demo/Work.utf8.txt | crlf > "$demo/data/Work.Txt"
# The environment file is the user's: keep a saved correction across demo runs.
[ -f "$demo/ZAROZUV.ENV" ] || iconv -f UTF-8 -t CP932 tools/demo/ENV.utf8.txt | crlf > "$demo/ZAROZUV.ENV"
install -m 755 tools/demo/zarozuv.exe "$demo/zarozuv.exe"
# A logger's ADIF export, for the program on its own.
install -m 644 tools/demo/sample.adi "$demo/sample.adi"

case "$mode" in
  family)
    # The menu program passes one leading character, then the environment file's path.
    cmd=("$demo/award-log-print" "@$demo/ZAROZUV.ENV")
    echo "Demo program folder: $demo (printed pages go to $demo/PDF when no printer is installed)"
    ;;
  standalone)
    # The user's own folders live in the demo, not in your home.
    export XDG_CONFIG_HOME="$demo/home/config" XDG_DATA_HOME="$demo/home/data"
    cmd=("$demo/award-log-print" "$demo/sample.adi")
    echo "On its own: settings in $XDG_CONFIG_HOME/award-log-print, pages and JARL.txt in $XDG_DATA_HOME/award-log-print"
    ;;
  *)
    echo "usage: bash tools/demo.sh [family|standalone]" >&2
    exit 2
    ;;
esac
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${cmd[@]}"
else
  echo "No display: running on a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "${cmd[@]}"
fi
