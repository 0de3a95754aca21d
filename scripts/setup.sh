#!/usr/bin/env bash
# Installs every Debian package the suite needs to build, test and run.
# Skips what is present; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev libxtst-dev libxss-dev libxkbcommon-dev
  libsystemd-dev dbus
  # Pads through the kernel's event devices, and their emulation in the tests.
  libevdev-dev libudev-dev umockdev libumockdev-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils
  # A real window manager in some window tests: ZumConf's windows placed by their frames.
  openbox
  # The default menu's notes open in xmessage, which draws with the X server's core fonts.
  xfonts-base
  # The Debian package: dpkg-shlibdeps computes its dependencies; CPack finds the binaries
  # to ask about with file.
  dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
