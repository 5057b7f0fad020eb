#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing.
# Quiet and idempotent: when everything is there it only asks dpkg.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang-19 libclang-rt-19-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libasio-dev libmsgpack-cxx-dev zlib1g-dev nlohmann-json3-dev libcurl4-openssl-dev
  libcpp-httplib-dev libicu-dev libzip-dev libjpeg-dev libpng-dev
  python3 ca-certificates locales time
)

# The formatting tests check that a German locale changes nothing.
need_locale() { ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; }

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ] && ! need_locale; then exit 0; fi

[ ${#missing[@]} -gt 0 ] && echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ] && ! $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/tmp/client-apt.log 2>&1; then
  # A fresh machine may have no package lists yet.
  $sudo apt-get update -qq >>/tmp/client-apt.log 2>&1
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >>/tmp/client-apt.log 2>&1 ||
    { tail -n 30 /tmp/client-apt.log >&2; exit 1; }
fi

if need_locale; then
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
