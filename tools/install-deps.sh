#!/usr/bin/env bash
# Installs what building, running and testing need (Debian, as root).
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
  libgtest-dev
  fonts-ipafont-mincho fonts-ipafont-gothic
  xvfb xauth imagemagick poppler-utils desktop-file-utils appstream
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
# The tests run under the users' locale as well as under C.UTF-8.
bash "$(dirname "$0")/ja-locale.sh"
# And the program under an English one, as a user abroad runs it.
if ! locale -a 2>/dev/null | grep -qix 'en_US\.utf-\?8'; then
  sed -i 's/^#[[:space:]]*\(en_US\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^en_US\.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen >/dev/null
fi
