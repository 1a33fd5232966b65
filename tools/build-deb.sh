#!/usr/bin/env bash
# Builds the Debian package the Debian way (dpkg-buildpackage, debhelper) from
# a copy of the source, so the working tree stays as it is, then checks it
# with lintian. The package lands in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"

bash tools/install-deps.sh debhelper dpkg-dev fakeroot lintian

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
