#!/usr/bin/env bash
# Tries the Windows packages under wine; tools/windows.sh runs it with its
# WINEPREFIX and DISPLAY. The zip's folder must run on the DLLs it carries
# (no build folders on the path); the installer must install and uninstall
# silently. Judged by files and registry keys: an installer that cannot run
# here may still exit 0.
#   bash tools/windows/package-test.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
dist=$1/dist
: "${WINEPREFIX:?}"
drive=$WINEPREFIX/drive_c
win() { env -u WINEPATH WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 "$@"; }
windows_path() { printf 'Z:%s' "$(readlink -f "$1" | tr / '\\')"; }
fail() { echo "package test FAILED: $*" >&2; exit 1; }
wait_for() { # condition, seconds
  local i
  for i in $(seq $(( $2 * 5 ))); do eval "$1" && return 0; sleep 0.2; done
  return 1
}

echo "-- the zip, unpacked into a folder with a blank in its path"
t="$drive/VIZER test"
rm -rf "$t"
mkdir -p "$t"
unzip -q "$dist"/award-log-print-*-windows-x64.zip -d "$t"
win 'C:\VIZER test\award-log-print\award-log-print.exe' --award jcc \
  --pdf 'C:\VIZER test\JA1XYZ JCC.pdf' "$(windows_path tools/demo/sample.adi)" \
  || fail "the unpacked program did not write its PDF"
head -c 5 "$t/JA1XYZ JCC.pdf" | grep -q '%PDF-' || fail "no PDF from the unpacked program"
for f in LICENSE.txt LICENSE-jarl-refs.md; do
  [ -f "$t/award-log-print/$f" ] || fail "not in the zip: $f"
done
grep -aq '/FontFile2' "$t/JA1XYZ JCC.pdf" || fail "no font embedded in the PDF"
[ -f "$t/award-log-print/qtbase_ja.qm" ] || fail "Qt's Japanese translation is not next to the program"
echo "ok: the unpacked program wrote $(stat -c %s "$t/JA1XYZ JCC.pdf") bytes of PDF"

echo "-- the installer, silently"
setup=$(ls "$dist"/award-log-print-*-setup-x64.exe)
installed="$drive/Program Files/award-log-print"
link="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/アワードログの印刷.lnk"
rm -rf "$installed"
win "$setup" /S || true
wait_for '[ -f "$installed/uninstall.exe" ]' 60 || fail "nothing installed"
for f in award-log-print.exe dizuroR4.html LICENSE.txt LICENSE-jarl-refs.md Qt6Core.dll Qt6PrintSupport.dll \
  platforms/qwindows.dll libstdc++-6.dll; do
  [ -f "$installed/$f" ] || fail "not installed: $f"
done
[ -f "$link" ] || fail "no Start menu entry"
for ext in .adi .adif; do
  win reg query "HKLM\\Software\\Classes\\$ext" /ve 2>/dev/null | grep -q award-log-print.adif \
    || fail "$ext is not opened with the program"
done
win reg query 'HKLM\Software\Classes\award-log-print.adif\shell\open\command' /ve 2>/dev/null \
  | grep -qF '"C:\Program Files\award-log-print\award-log-print.exe" "%1"' || fail "no open command"
version=$(win 'C:\Program Files\award-log-print\award-log-print.exe' --version | tr -d '\r')
[[ $version == "award-log-print "* ]] || fail "the installed program answered: $version"
echo "ok: installed $(find "$installed" -type f | wc -l) files, Start menu entry, .adi/.adif; $version"

echo "-- the uninstaller, silently"
win 'C:\Program Files\award-log-print\uninstall.exe' /S || true
wait_for '[ ! -e "$installed" ]' 60 || fail "left behind: $(find "$installed" | head -5)"
[ ! -e "$link" ] || fail "the Start menu entry is left"
if win reg query 'HKLM\Software\Classes\award-log-print.adif' >/dev/null 2>&1; then fail "the file type is left"; fi
if win reg query 'HKLM\Software\Classes\.adi' /ve 2>/dev/null | grep -q award-log-print; then fail ".adi still ours"; fi
echo "ok: uninstalled, nothing left"
