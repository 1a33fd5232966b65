#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage, debhelper) from
# a copy of the source, so the working tree stays as it is, then checks it
# with lintian. The package lands in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"

tools=(debhelper dpkg-dev fakeroot lintian)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

version="$(dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
work="$ROOT/build/deb"
src="$work/shionagi-$version"
rm -rf "$work"
mkdir -p "$src"
tar -C "$ROOT" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$src" -xf -

(cd "$src" && dpkg-buildpackage -b -us -uc)

deb="shionagi_${version}_${arch}.deb"
mv "$work/$deb" "$ROOT/build/$deb"
echo "Built build/$deb"
lintian --info --display-info "$ROOT/build/$deb"
