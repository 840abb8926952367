#!/usr/bin/env bash
# Installs the Debian package built by tools/package.sh on this machine (as root),
# starts the installed program as the family's menu program would, as a user of
# the group "users", takes a screenshot, closes the window with its stop button,
# checks that the menu program was started again, and removes the package.
# The family's menu program is not ours: a stand-in is laid beside the program
# for the test and taken away again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deb=$(ls -1 build-deb/award-log-print_*.deb | tail -1)
out="$root/build-deb/package-test"
rm -rf "$out" && mkdir -p "$out"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends xvfb xdotool imagemagick x11-utils appstream >/dev/null
# dpkg takes away empty folders no package owns, /var/opt too: put back what was here.
had_var_opt=$([ -d /var/opt ] && echo 1 || true)
apt-get install -y "./$deb" >/dev/null
folder=/opt/award-log-print

# The family's side: the menu program in the program folder, the environment
# file where the family keeps it, the work file in data/.
home=$(mktemp -d /tmp/award-package-test.XXXXXX)
chmod 1777 "$home"
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -f "$folder/zarozuv.exe" /var/opt/award-log-print/data/Work.Txt /var/opt/award-log-print/PDF/*.pdf /var/opt/award-log-print/Log/JARL.txt
  rm -rf "$home"
  apt-get remove -y award-log-print >/dev/null
  [ -z "$had_var_opt" ] || mkdir -p -m 755 /var/opt
}
trap cleanup EXIT

# What the package says of itself: its licences, and what software centres show.
grep -q '^License: Expat' /usr/share/doc/award-log-print/copyright \
  || { echo "FAIL: no licence in /usr/share/doc/award-log-print/copyright"; exit 1; }
appstreamcli validate --no-net --strict /usr/share/metainfo/io.github.award_log_print.AwardLogPrint.metainfo.xml \
  || { echo "FAIL: the installed AppStream metadata does not validate"; exit 1; }
cat > "$folder/zarozuv.exe" <<MENU
#!/bin/sh
echo "\$@" > "$home/menu.log"
MENU
chmod 755 "$folder/zarozuv.exe"
crlf() { sed 's/$/\r/'; }
iconv -f UTF-8 -t CP932 tools/demo/ENV.utf8.txt | crlf > "$home/ZAROZUV.ENV"
iconv -f UTF-8 -t CP932 tools/demo/Work.utf8.txt | crlf > /var/opt/award-log-print/data/Work.Txt
chmod 666 "$home/ZAROZUV.ENV"

# A display of our own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -ac -screen 0 1280x800x24 3>"$out/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
display=:$(cat "$out/display")
export DISPLAY=$display

# As the menu program starts it: one leading character, then the environment
# file's path; from the command on the PATH, as a user who is not root.
program=
user=nobody
start_program() {
  rm -f "$home/menu.log"
  setpriv --reuid="$user" --regid=users --clear-groups --reset-env \
    env DISPLAY="$display" award-log-print "@$home/ZAROZUV.ENV" >>"$out/program.log" 2>&1 &
  program=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --name 'Ver4.6' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no main window"; cat "$out/program.log"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menubar=$(( HEIGHT - 340 ))   # the client area is 340 pixels high
}
# Clicks a point of the client area and waits for the program to return to the menu.
click_and_back_to_menu() {
  [ "$2" -lt 0 ] || xdotool mousemove --window "$window" "$1" $(( menubar + $2 )) click 1
  for _ in $(seq 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program" 2>/dev/null; then echo "FAIL: still running after $3"; kill "$program"; exit 1; fi
  [ "$(cat "$home/menu.log" 2>/dev/null)" = "@$home/ZAROZUV.ENV" ] \
    || { echo "FAIL: menu program not started with the program's arguments after $3"; exit 1; }
  echo "$3: back in the menu program, started with: $(cat "$home/menu.log")"
}

start_program
import -display "$display" -window root "$out/screen.png"
echo "main window shown; screenshot: $out/screen.png"
# The stop button "中止" (stopButton) closes the window, which returns to the menu.
click_and_back_to_menu 164 212 "中止"

# "印刷開始" (startButton): with no printer on this machine the page becomes a PDF
# file in the program folder's PDF/, written as the user; then back to the menu.
start_program
click_and_back_to_menu 88 212 "印刷開始"
pdfs=$(find /var/opt/award-log-print/PDF -name '*.pdf' -user nobody -group users | wc -l)
[ "$pdfs" -ge 1 ] || { echo "FAIL: no PDF page written by the user"; exit 1; }
echo "printed: $pdfs PDF page(s) in $folder/PDF, owned by the user, group users"
cp "$(find /var/opt/award-log-print/PDF -name '*.pdf' | head -1)" "$out/page.pdf"

# "電子ログ", then "ログ作成開始": Log/JARL.txt is written as the user and the
# explanation window opens; its button closes it and the program returns.
# A second user of the group then writes the log anew over the first one's.
elog_run() {
  start_program
  xdotool mousemove --window "$window" 242 $(( menubar + 168 )) click 1
  xdotool mousemove --window "$window" 88 $(( menubar + 212 )) click 1
  explanation=
  for _ in $(seq 100); do
    for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
      [ "$(LC_ALL=C.UTF-8 xdotool getwindowname "$w" 2>/dev/null)" = 電子ログの説明 ] && explanation=$w
    done
    [ -n "$explanation" ] && break
    sleep 0.1
  done
  [ -n "$explanation" ] || { echo "FAIL: no explanation window after the electronic log"; exit 1; }
  sleep 0.5
  import -display "$display" -window root "$out/elog.png"
  # Its button "了解" lies at the bottom right of its 516 x 394 client area.
  xdotool mousemove --window "$explanation" 428 360 click 1
  click_and_back_to_menu 0 -1 "電子ログ as $user" # nothing left to click: just wait
  log=/var/opt/award-log-print/Log/JARL.txt
  [ "$(stat -c %U:%G "$log")" = "$user:users" ] || { echo "FAIL: $log not written by $user"; exit 1; }
  echo "electronic log: $(wc -l < "$log") lines in $folder/Log/JARL.txt, owned by $user, group users"
}
elog_run
user=daemon
elog_run
user=nobody
cp "$log" "$out/JARL.txt"

# What the program writes into its folder, a user of the group may write there.
for dir in Log PDF data; do
  setpriv --reuid=nobody --regid=users --clear-groups touch "$folder/$dir/.write-test" \
    || { echo "FAIL: $folder/$dir is not writable for the group users"; exit 1; }
  rm -f "$folder/$dir/.write-test"
done
echo "Log/, PDF/ and data/ are writable for a user of the group users"
echo "PASS"
