#!/usr/bin/env bash
# Builds SDL2, libpng, FreeType, HarfBuzz, SDL2_mixer, SDL2_ttf, libepoxy and
# (for the tests' tools) SDL2_image
# for 64-bit Windows from Debian's own source packages, static, with
# MinGW-w64, into PREFIX (default build-windows/sysroot), in the browser's
# way (tools/lib/sysroot.sh): each library once, its build folder kept under
# build-windows/sysroot-build. zlib is MinGW's own (libz-mingw-w64-dev).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=${1:-$root/build-windows/sysroot}
work=$root/build-windows/sysroot-build
jobs=${JOBS:-2}
configure=(cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake")
# shellcheck source=tools/lib/sysroot.sh
. "$root/tools/lib/sysroot.sh"
zlib=/usr/x86_64-w64-mingw32/lib/libz.a

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$zlib"
build libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$zlib"
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
# Text laid out by HarfBuzz over the FreeType above, as on the desktop; not
# through Windows' own shapers, which the other targets do not have.
build harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_UNISCRIBE=OFF -DHB_HAVE_DIRECTWRITE=OFF -DHB_HAVE_GDI=OFF
build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# Only the tests' tools save pictures (PNG, through the libpng above); the
# game does not link it.
build sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DZLIB_LIBRARY="$zlib"

# libepoxy builds with Meson. Only the upstream tarball of its source package
# is needed (the mirror has been seen to lack the Debian changes beside it,
# which fails apt-get source as a whole after the tarball has come).
if ! built epoxy; then
  if ! find "$work/src" -maxdepth 1 -type d -name 'libepoxy-*' | grep -q .; then
    ensure_deb_src
    (cd "$work/src" && { apt-get source --download-only -q libepoxy >&2 || true; } &&
      tar xf "$(ls -t libepoxy_*.orig.tar.* | head -n1)")
  fi
  src=$(find "$work/src" -maxdepth 1 -type d -name 'libepoxy-*' | head -n1)
  echo "== epoxy from $src"
  cat >"$work/mingw-w64.meson" <<CROSS
[binaries]
c = 'x86_64-w64-mingw32-gcc-posix'
ar = 'x86_64-w64-mingw32-ar'
strip = 'x86_64-w64-mingw32-strip'
windres = 'x86_64-w64-mingw32-windres'
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
CROSS
  rm -rf "$work/epoxy"
  meson setup "$work/epoxy" "$src" --cross-file "$work/mingw-w64.meson" --prefix "$prefix" \
    --libdir lib --buildtype release -Ddefault_library=static -Degl=no -Dglx=no -Dx11=false \
    -Dtests=false >"$work/epoxy.configure.log"
  ninja -C "$work/epoxy" -j "$jobs" >"$work/epoxy.build.log"
  ninja -C "$work/epoxy" install >/dev/null
  mark_built epoxy
fi
echo "sysroot ready: $prefix"
