#!/usr/bin/env bash
# Makes the locale ja_JP.UTF-8 available (Debian, as root when it is missing):
# the program's users run Japanese systems, and the tests run under it too.
set -euo pipefail
locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' && exit 0
[ "$(id -u)" = 0 ] || { echo "run as root to make the locale ja_JP.UTF-8" >&2; exit 1; }
if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'ok installed'; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends locales
fi
sed -i 's/^#[[:space:]]*\(ja_JP\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
grep -q '^ja_JP\.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
locale-gen >/dev/null
locale -a | grep -qix 'ja_JP\.utf-\?8' || { echo "ja_JP.UTF-8 could not be made" >&2; exit 1; }
