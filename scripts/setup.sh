#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the tools, the install and the Debian packages
# (debhelper builds them, lintian checks them) need, when it is missing.
# With the argument "fuzz" it also installs what the fuzz targets need (clang and its libFuzzer).
# Runs as root directly, or through sudo for anyone else; does nothing when all is present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev
  qt6-base-dev
  libzip-dev zlib1g-dev libpng-dev libstb-dev libfreetype-dev fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream shared-mime-info dpkg-dev file
  debhelper fakeroot lintian x11-utils xdotool libglib2.0-bin
)
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
else
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  run() { sudo "$@"; }
fi
export DEBIAN_FRONTEND=noninteractive
# Another install holding the package manager's lock makes this fail at once, rather than wait.
apt_get() {
  local log status=0
  log=$(mktemp)
  run apt-get -o DPkg::Lock::Timeout=0 "$@" 2>"$log" || status=$?
  cat "$log" >&2
  if [ "$status" -ne 0 ] && grep -qi "lock" "$log"; then
    echo "The package manager is busy (another install is running): run 'make setup' again when it has finished." >&2
  fi
  rm -f "$log"
  return "$status"
}
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
