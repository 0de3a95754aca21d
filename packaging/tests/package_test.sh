#!/usr/bin/env bash
# The Debian package: its name, version and architecture, dependencies computed from the
# binaries, and the same files as the installed tree.
# Usage: package_test.sh <package folder> <name> <version> <install tree, prefix /usr>
set -euo pipefail
dir=$1
name=$2
version=$3
tree=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

arch=$(dpkg --print-architecture)
deb=$dir/${name}_${version}_$arch.deb
[ -f "$deb" ] || fail "no package $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"

# Every library the programs link, found by dpkg-shlibdeps.
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libsystemd0 \
  libqt6core6 libqt6gui6 libqt6widgets6 libx11-6 libxtst6; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
grep -qF 'libsdl2-2.0-0 (>= ' <<<"$depends" || fail "no version floor from the binaries: $depends"
# The programs the session and the default menu run: each found on the machine it installs on.
for package in x11-utils xdg-utils fonts-urw-base35 'xterm | x-terminal-emulator'; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
grep -qw openbox <<<"$(field Recommends)" || fail "the session's window manager is not recommended"

# The files: those of `cmake --install` with the prefix /usr (names may hold blanks).
packaged=$(dpkg-deb -c "$deb" | grep -v '^d' | sed -E 's/^([^ ]+ +){5}\.//' | sort)
installed=$(cd "$tree" && find . ! -type d | sed 's/^\.//' | sort)
diff <(echo "$packaged") <(echo "$installed") || fail "the package's files differ from the installed tree"
grep -qx /usr/bin/ZumFE <<<"$packaged" || fail "no /usr/bin/ZumFE in the package"
grep -qx /usr/share/xsessions/zum-cabinet.desktop <<<"$packaged" || fail "no session entry in the package"
echo "ok: package $(basename "$deb")"
