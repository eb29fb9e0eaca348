#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Korvane needs, or the
# packages named as arguments. Safe to run again: only missing packages are installed.
set -euo pipefail

# firebird3.0-server only supplies /usr/sbin/firebird: the network tests start their own
# server process on a free port, so the package's own service need not run.
packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server
  firebird3.0-examples
  libzip-dev tzdata
  python3 python3-yaml
  bash-completion
  qt6-base-dev xvfb xauth
  adwaita-icon-theme
)

if [ $# -gt 0 ]; then packages=("$@"); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
