#!/usr/bin/env bash
# The Windows build: the libraries (once), then the game cross-built with
# MinGW-w64 into build-windows/build/, and the zip players download,
# build-windows/shionagi-VERSION-windows-x64.zip. SHIONAGI_WINDOWS_TESTS=ON
# builds the unit tests as Windows programs too (make windows-test).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-windows
jobs=${JOBS:-2}

JOBS=$jobs bash "$root/tools/windows/build-sysroot.sh" "$out/sysroot"
cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" \
  -DSHIONAGI_WINDOWS_SYSROOT="$out/sysroot" -DCMAKE_FIND_ROOT_PATH="$out/sysroot" \
  -DCMAKE_PREFIX_PATH="$out/sysroot" -DSHIONAGI_WINDOWS_ZIP_DIR="$out" \
  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DSHIONAGI_WERROR="${SHIONAGI_WERROR:-OFF}" \
  -DSHIONAGI_BUILD_TESTS="${SHIONAGI_WINDOWS_TESTS:-OFF}" >"$out/configure.log"
cmake --build "$out/build" -j "$jobs"
echo "The Windows build: $out/shionagi-$(sed -n 's/^project(shionagi VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")-windows-x64.zip"
