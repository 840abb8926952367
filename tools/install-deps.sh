#!/usr/bin/env bash
# Installs what building, running and testing need (Debian, as root).
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
  libgtest-dev
  fonts-ipafont-mincho fonts-ipafont-gothic
  xvfb xauth imagemagick poppler-utils desktop-file-utils
  xfce4-settings dbus-daemon xclip
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The tests run the program under a Japanese and an English locale.
need_locales=()
for l in ja_JP en_US; do
  locale -a 2>/dev/null | grep -qi "^$l\.utf-\?8$" || need_locales+=("$l")
done
if [ ${#need_locales[@]} -gt 0 ]; then
  for l in "${need_locales[@]}"; do
    sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" >> /etc/locale.gen
  done
  locale-gen
fi
