#!/usr/bin/env bash
# Installs every Debian package the suite needs to build, test and run.
# Skips what is present; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  # The fuzz build's compiler; its runtime (libFuzzer, the sanitizers) is added below, in
  # the version this clang is.
  clang
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libx11-dev libxtst-dev libxss-dev libxkbcommon-dev
  libsystemd-dev dbus
  # Pads through the kernel's event devices, and their emulation in the tests.
  libevdev-dev libudev-dev umockdev libumockdev-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils
  # The default menu's notes open in xmessage, which draws with the X server's core fonts:
  # a scalable one, large enough for a television.
  xfonts-base fonts-urw-base35
  # The cabinet session's window manager, which its tests and benchmark run; some window
  # tests of ZumConf run under it too.
  openbox
  # The Debian package: dpkg-shlibdeps computes its dependencies; CPack finds the binaries
  # to ask about with file.
  dpkg-dev file
)

# Installs those of the named packages that are not installed yet.
install_missing() {
  local missing=() p status
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "setup: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# clang's runtime comes in a package per LLVM version (libclang-rt-14-dev beside clang 14):
# the one of the clang installed now. Failing that, the distribution's default one.
clang_major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
runtime=libclang-rt-dev
if [ -n "$clang_major" ]; then
  versioned=libclang-rt-$clang_major-dev
  if dpkg-query -W "$versioned" >/dev/null 2>&1 || apt-cache show "$versioned" >/dev/null 2>&1; then
    runtime=$versioned
  fi
fi
install_missing "$runtime"
