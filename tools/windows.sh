#!/usr/bin/env bash
# The Windows build, from Debian's packages only: cross-builds Qt from
# Debian's qt6-base source (cached), builds the program and its tests with
# MinGW-w64, runs the tests under wine and makes the zip and the installer.
#   bash tools/windows.sh           everything (as root on a fresh machine)
#   bash tools/windows.sh qt        only the cached Qt for Windows
#   bash tools/windows.sh build|test|package|screens
# Output: build-win/ (program, tests), build-win/dist/ (zip, installer).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${AWARD_CACHE:-$HOME/.cache/award-log-print}
jobs=${JOBS:-2}
bdir=$root/build-win
mkdir -p "$cache"

log() { printf '== %s\n' "$*"; }

packages() {
  bash tools/ja-locale.sh   # the tests run under it
  local need=(g++-mingw-w64-x86-64-posix wine64 nsis dpkg-dev cmake ninja-build
    xvfb zip unzip qt6-base-dev qt6-base-dev-tools libgtest-dev fonts-ipafont-gothic
    fonts-ipafont-mincho poppler-utils imagemagick x11-utils ccache
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
  local missing=()
  for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  log "installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || { echo "run as root to install: ${missing[*]}" >&2; exit 1; }
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# What the packages bring is looked up once they are installed: read when the
# script starts, a fresh machine's versions were empty and the MinGW runtime's
# wildcard stayed a literal name in wine's DLL path.
qt_version= qt_upstream= qt_key= qt_prefix= gtest_key= gtest_prefix=
mingw_runtime=()
look_up_installed() {
  qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
  [ -n "$qt_version" ] \
    || { echo "qt6-base-dev is not installed: run bash tools/windows.sh as root first" >&2; exit 1; }
  qt_upstream=${qt_version%%+*}
  qt_key=$( { echo "$qt_version"; printf '%s\n' "${qt_options[@]}"; cat cmake/mingw-w64.cmake tools/windows/qt-*.patch; } \
    | sha256sum | cut -c1-12)
  qt_prefix=$cache/qt-$qt_upstream-mingw64-$qt_key
  gtest_key=$( { dpkg-query -W -f='${Version}' libgtest-dev 2>/dev/null; cat cmake/mingw-w64.cmake; } \
    | sha256sum | cut -c1-12)
  gtest_prefix=$cache/googletest-mingw64-$gtest_key
  mingw_runtime=()
  local d
  for d in /usr/lib/gcc/x86_64-w64-mingw32/*-posix; do
    [ -d "$d" ] && mingw_runtime+=("$d")
  done
  [ ${#mingw_runtime[@]} -gt 0 ] \
    || { echo "no MinGW runtime in /usr/lib/gcc/x86_64-w64-mingw32/*-posix (g++-mingw-w64-x86-64-posix)" >&2; exit 1; }
  mingw_runtime+=(/usr/x86_64-w64-mingw32/lib)
}

# ---------------------------------------------------------------- Qt ----
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF
  # Debian's source has no wintab; Qt 6.4 builds DirectWrite only with direct2d.
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)

fetch_qt_source() {
  local src=$cache/src
  if [ -f "$src/.done-$qt_version" ]; then return; fi
  [ "$(id -u)" = 0 ] || { echo "run as root once to fetch Qt's source" >&2; exit 1; }
  log "fetching Debian's qt6-base $qt_version source"
  rm -rf "$src"; mkdir -p "$src"
  local entry=/etc/apt/sources.list.d/award-log-print-src.sources
  local uri
  uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  cat >"$entry" <<EOF
Types: deb-src
URIs: ${uri:-http://deb.debian.org/debian}
Suites: $(. /etc/os-release; echo "$VERSION_CODENAME")
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  trap 'rm -f "$entry"' EXIT
  apt-get update -qq
  (cd "$src" && apt-get source -qq "qt6-base=$qt_version")
  rm -f "$entry"; trap - EXIT
  touch "$src/.done-$qt_version"
}

build_qt() {
  if [ -f "$qt_prefix/.complete" ]; then log "Qt for Windows cached: $qt_prefix"; return; fi
  fetch_qt_source
  local srcdir
  srcdir=$(find "$cache/src" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  local patch
  for patch in "$root"/tools/windows/qt-*.patch; do
    if patch -d "$srcdir" -p1 -N --dry-run -s <"$patch" >/dev/null 2>&1; then
      patch -d "$srcdir" -p1 -N -s <"$patch"
    fi
  done
  local qbuild=$cache/build-qt-$qt_key
  log "building Qt $qt_upstream for Windows into $qt_prefix (takes 15-60 minutes)"
  # A build that was cut short goes on where it stopped.
  if [ ! -f "$qbuild/CMakeCache.txt" ]; then
    rm -rf "$qbuild" "$qt_prefix"
    cmake -S "$srcdir" -B "$qbuild" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
      -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}"
  fi
  cmake --build "$qbuild" --parallel "$jobs"
  cmake --install "$qbuild" >/dev/null
  touch "$qt_prefix/.complete"
  rm -rf "$qbuild"
}

# ------------------------------------------------------- GoogleTest ----
build_gtest() {
  if [ -f "$gtest_prefix/.complete" ]; then return; fi
  log "building GoogleTest from /usr/src/googletest for Windows"
  local gbuild=$cache/build-gtest-$gtest_key
  rm -rf "$gbuild" "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$gbuild" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
  cmake --build "$gbuild" --parallel "$jobs"
  cmake --install "$gbuild" >/dev/null
  touch "$gtest_prefix/.complete"
  rm -rf "$gbuild"
}

# ------------------------------------------------------------ wine ----
export WINEPREFIX=${AWARD_WINEPREFIX:-$cache/wineprefix}
# No debugger: a program that crashes ends at once.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
export WINEARCH=win64

# The emulator ctest runs every Windows executable through: wine with Qt's
# and the MinGW runtime's DLL folders, the fonts for the offscreen platform.
write_wine_runner() {
  mkdir -p "$bdir/fonts"
  # The offscreen platform reads one folder, not fontconfig's list.
  local f
  for f in /usr/share/fonts/opentype/ipafont-*/*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
    [ -e "$f" ] && ln -sf "$f" "$bdir/fonts/"
  done
  local winepath="Z:${qt_prefix//\//\\}\\bin"
  for f in "${mingw_runtime[@]}"; do winepath="$winepath;Z:${f//\//\\}"; done
  cat >"$bdir/wine-run.sh" <<EOF
#!/usr/bin/env bash
# Runs a Windows executable of this build under wine (made by tools/windows.sh).
export WINEPREFIX="\${WINEPREFIX:-$WINEPREFIX}" WINEARCH=win64 WINEDEBUG="\${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d" WINEPATH='$winepath'
# wine hands QT_* to the program only under these names.
export WINEQT_QPA_FONTDIR='Z:${bdir//\//\\}\\fonts' WINEQT_FORCE_STDERR_LOGGING=1
[ -n "\${QT_QPA_PLATFORM:-}" ] && export WINEQT_QPA_PLATFORM="\$QT_QPA_PLATFORM"
exec /usr/lib/wine/wine64 "\$@"
EOF
  chmod +x "$bdir/wine-run.sh"
}

start_wine() {
  mkdir -p "$WINEPREFIX"
  # wine's desktop keeps the display it was started with: one left from a run
  # without this display would show no window, and the programs would wait.
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w 2>/dev/null || true
  # Started here with its output sent away: one started inside ctest keeps
  # ctest waiting for it.
  /usr/lib/wine/wineserver -p >/dev/null 2>&1 </dev/null &
  disown || true
  if [ ! -f "$WINEPREFIX/.award-registry" ]; then
    log "making the wine prefix $WINEPREFIX"
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
    # Windows' Japanese faces are not here: wine draws them with the IPA
    # fonts (Debian's fonts-ipafont). A program that crashes ends, with its
    # backtrace on standard error, instead of waiting behind a crash dialog.
    local reg=$WINEPREFIX/award.reg
    { printf 'Windows Registry Editor Version 5.00\r\n\r\n'
      printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
      printf '"%s"="%s"\r\n' "ＭＳ 明朝" IPAMincho "MS Mincho" IPAMincho "ＭＳ Ｐ明朝" IPAPMincho \
        "MS PMincho" IPAPMincho "ＭＳ ゴシック" IPAGothic "MS Gothic" IPAGothic \
        "ＭＳ Ｐゴシック" IPAPGothic "MS PGothic" IPAPGothic "MS UI Gothic" IPAPGothic \
        Meiryo IPAPGothic "Meiryo UI" IPAPGothic "Yu Gothic UI" IPAPGothic
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrash"=dword:00000000\r\n'
    } | iconv -f UTF-8 -t UTF-16 >"$reg"
    /usr/lib/wine/wine64 regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
    touch "$WINEPREFIX/.award-registry"
  fi
  # wine's own services start with the first program; started inside ctest
  # they would hold its output open.
  /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# --------------------------------------------------------- program ----
build_program() {
  build_gtest
  write_wine_runner
  start_xvfb
  start_wine
  log "building the program and its tests for Windows in $bdir"
  # A build made with another Qt (other options or patches) starts afresh:
  # CMake would keep the Qt it found first.
  if [ -f "$bdir/CMakeCache.txt" ] && ! grep -qF "Qt6_DIR:PATH=$qt_prefix/" "$bdir/CMakeCache.txt"; then
    rm -rf "$bdir/CMakeCache.txt" "$bdir/CMakeFiles"
  fi
  cmake -S . -B "$bdir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DAWARD_WIN_QT_PREFIX="$qt_prefix" \
    -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DAWARD_BUILD_TESTS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_CROSSCOMPILING_EMULATOR="$bdir/wine-run.sh" >/dev/null
  cmake --build "$bdir" --parallel "$jobs"
}

# ------------------------------------------------------------ tests ----
xvfb_pid=
start_xvfb() {
  [ -n "$xvfb_pid" ] && return
  local n=91
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
}

stop_all() {
  exec 9>&- 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -d "$WINEPREFIX" ] && /usr/lib/wine/wineserver -k 2>/dev/null || true
}

# wine's desktop ends a moment after its last program; the test that starts
# it again hands it ctest's output, and ctest waits for that test until its
# time is up. One idle program keeps the desktop for the whole run.
keep_desktop() {
  local fifo=$bdir/.wine-keep
  rm -f "$fifo"; mkfifo "$fifo"
  /usr/lib/wine/wine64 cmd <"$fifo" >/dev/null 2>&1 &
  exec 9>"$fifo"   # closed on exit: cmd reads its end and ends
  rm -f "$fifo"
}

run_tests() {
  # Under the users' locale: wine takes Windows' language from it, and the
  # system's messages the tests compare come in Japanese.
  bash tools/ja-locale.sh
  log "running the tests under wine (ja_JP.UTF-8)"
  keep_desktop
  local started=$SECONDS
  # A test that timed out is run once more (a failed one is not): once in a
  # while a wine process here does not end after its test has passed.
  env -u LC_ALL -u LANGUAGE LANG=ja_JP.UTF-8 \
    ctest --test-dir "$bdir" --output-on-failure --no-tests=error -j"$jobs" --timeout 120 \
    --repeat after-timeout:2 \
    2>&1 | tee "$bdir/ctest.log"
  local rc=${PIPESTATUS[0]}
  grep -E '^[0-9]+% tests passed' "$bdir/ctest.log" || true
  local again
  again=$(grep -c -- '\*\*\*Timeout' "$bdir/ctest.log" || true)
  [ "$again" = 0 ] || log "timed out and run again: $again (see $bdir/ctest.log)"
  log "tests took $((SECONDS - started)) s"
  return "$rc"
}

# --------------------------------------------------------- packages ----
version=$(sed -n 's/^project(AwardLogPrint VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
dist=$bdir/dist
folder=$dist/award-log-print

# The program folder as the family's folder holds it, with what Windows lacks:
# Qt's DLLs and plugins and the MinGW runtime.
stage_folder() {
  rm -rf "$dist"
  mkdir -p "$folder"
  cmake --install "$bdir" --prefix "$folder" >/dev/null
  cp "$qt_prefix"/bin/Qt6{Core,Gui,Widgets,PrintSupport}.dll "$folder/"
  mkdir -p "$folder/platforms" "$folder/styles"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
  cp "$qt_prefix"/plugins/styles/*.dll "$folder/styles/"
  if [ -d "$qt_prefix/plugins/printsupport" ]; then
    mkdir -p "$folder/printsupport"
    cp "$qt_prefix"/plugins/printsupport/*.dll "$folder/printsupport/"
  fi
  # Qt's own Japanese (standard buttons, file and printer dialogs), next to
  # the program where it looks for it; Debian's build of the same Qt series.
  cp /usr/share/qt6/translations/qtbase_ja.qm "$folder/"
  local d
  for d in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(find "${mingw_runtime[@]}" -maxdepth 1 -name "$d" | head -1)" "$folder/"
  done
  find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
  # Every DLL any of them needs is either beside it or the system's own.
  local missing=0 dll
  while read -r dll; do
    [ -e "$folder/$dll" ] && continue
    case ${dll,,} in
      kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|shell32.dll|ole32.dll|oleaut32.dll|comdlg32.dll|winspool.drv|\
      ws2_32.dll|msvcrt.dll|imm32.dll|winmm.dll|version.dll|uxtheme.dll|dwmapi.dll|d3d9.dll|d3d11.dll|dxgi.dll|\
      dwrite.dll|d2d1.dll|shlwapi.dll|userenv.dll|netapi32.dll|mpr.dll|setupapi.dll|wtsapi32.dll|authz.dll|\
      comctl32.dll|shcore.dll|d3d12.dll|api-ms-win-*|ntdll.dll|bcrypt.dll|crypt32.dll|secur32.dll|rpcrt4.dll|oleacc.dll) ;;
      *) echo "not in the folder: $dll" >&2; missing=1 ;;
    esac
  done < <(find "$folder" -name '*.exe' -o -name '*.dll' | xargs -n1 x86_64-w64-mingw32-objdump -p \
             | sed -n 's/^\s*DLL Name: //p' | sort -u)
  [ "$missing" = 0 ]
}

make_packages() {
  log "making the zip and the installer in $dist"
  stage_folder
  local zip=award-log-print-$version-windows-x64.zip
  (cd "$dist" && zip -qr9 "$zip" award-log-print)
  # The installer: the program and its help, not the family's empty data/ and
  # Log/ (on its own it keeps its files in the user's folders).
  local files=$dist/files.nsh unfiles=$dist/unfiles.nsh f rel
  : >"$files"; : >"$unfiles"
  while read -r f; do
    rel=${f#"$folder"/}
    if [ -d "$f" ]; then
      printf 'CreateDirectory "$INSTDIR\\%s"\n' "${rel//\//\\}" >>"$files"
    else
      printf 'SetOutPath "$INSTDIR%s"\nFile "/oname=%s" "%s"\n' \
        "$( [ "$(dirname "$rel")" = . ] || printf '\\%s' "$(dirname "$rel" | tr / '\\')")" \
        "$(basename "$rel")" "$f" >>"$files"
      printf 'Delete "$INSTDIR\\%s"\n' "${rel//\//\\}" >>"$unfiles"
    fi
  done < <(find "$folder" -mindepth 1 \( -path "$folder/data" -o -path "$folder/Log" \) -prune -o -print | sort)
  find "$folder" -mindepth 1 -type d ! -path "$folder/data" ! -path "$folder/Log" | sort -r \
    | while read -r f; do rel=${f#"$folder"/}; printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}"; done >>"$unfiles"
  makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DFILES="$files" -DUNFILES="$unfiles" \
    -DOUTFILE="$dist/award-log-print-$version-setup-x64.exe" tools/windows/installer.nsi
  ls -l "$dist"/*.zip "$dist"/*.exe
}

step=${1:-all}
# ---------------------------------------------- screenshots, evidence ----
# The family's folder C:\VIZER under wine with the stand-in menu program: the
# window started the family's way (a blank as the leading character), 印刷開始
# with no printer (a PDF page in PDF\), 中止; then the window on its own.
# Results into docs/ (the README shows them).
screens() {
  local vizer=$WINEPREFIX/drive_c/VIZER out=$root/docs/windows
  local w=/usr/lib/wine/wine64 window pid
  rm -rf "$vizer"
  cp -r "$folder" "$vizer"
  cp "$bdir/tests/menu_standin.exe" "$vizer/zarozuv.exe"
  iconv -f UTF-8 -t CP932 tools/demo/Work.utf8.txt | sed 's/$/\r/' >"$vizer/data/Work.Txt"
  iconv -f UTF-8 -t CP932 tools/demo/ENV.utf8.txt | sed 's/$/\r/' >"$vizer/ZAROZUV.ENV"
  mkdir -p "$out"
  find_window() { # title part; sets window
    window=
    for _ in $(seq 300); do
      window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$window" ] && break
      sleep 0.2
    done
    [ -n "$window" ] || { echo "no window $1" >&2; return 1; }
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
  }
  click_and_wait() { # x y (of the 340-pixel-high client area below the menu bar)
    xdotool mousemove --window "$window" "$1" $(( HEIGHT - 340 + $2 )) click 1
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
    echo "the program did not end" >&2; kill "$pid"; return 1
  }
  family() {
    # cmd hands its line on as written: the program's name, two blanks, the path.
    env -u WINEPATH "$w" cmd /c 'C:\VIZER\award-log-print.exe  C:\VIZER\ZAROZUV.ENV' >/dev/null 2>&1 &
    pid=$!
    find_window 'Ver4.6'
  }
  family
  import -window "$window" "$root/docs/windows-family-window.png"
  click_and_wait 88 212   # 印刷開始: no printer here, so the page goes to PDF\
  family
  click_and_wait 164 212  # 中止
  tr -d '\r' <"$vizer/menu.log" >"$out/menu.log"
  local page
  page=$(ls "$vizer"/PDF/*.pdf | head -1)
  pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$page" "$out/printed-page"
  pdffonts "$page" >"$out/printed-page-fonts.txt" 2>&1 || true

  env -u WINEPATH "$w" 'C:\VIZER\award-log-print.exe' --award jcc "$(printf 'Z:%s' "$root/tools/demo/sample.adi" | tr / '\\')" \
    >/dev/null 2>&1 &
  pid=$!
  find_window 'sample.adi'
  # The window and the message it opens with, on the empty desktop.
  sleep 3
  import -window root -trim +repage "$root/docs/windows-standalone-window.png"
  kill "$pid" 2>/dev/null || true
  log "screenshots in docs/, the page and the menu program's record in docs/windows/"
  cat "$out/menu.log"
}

trap stop_all EXIT
case $step in
  qt) packages; look_up_installed; build_qt ;;
  build) look_up_installed; build_program ;;
  test) look_up_installed; start_xvfb; start_wine; run_tests ;;
  package) look_up_installed; start_xvfb; start_wine; make_packages; bash tools/windows/package-test.sh "$bdir" ;;
  screens) look_up_installed; start_xvfb; start_wine; screens ;;
  all)
    started=$SECONDS
    packages; look_up_installed; build_qt; start_xvfb; build_program
    # The packages are made and tried even when a test failed; the run fails.
    tests_ok=1
    # A wine session of its own, as the test step has: after one that ran the
    # build's test listing, one of the first tests waited until its time was up.
    start_wine
    run_tests || tests_ok=0
    make_packages
    bash tools/windows/package-test.sh "$bdir"
    log "done in $((SECONDS - started)) s"
    [ "$tests_ok" = 1 ] || { log "some tests failed under wine: $bdir/ctest.log"; exit 1; } ;;
  *) echo "unknown step: $step" >&2; exit 2 ;;
esac
