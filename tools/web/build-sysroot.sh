#!/usr/bin/env bash
# Builds zlib, libpng, SDL2, FreeType, SDL2_mixer, HarfBuzz and SDL2_ttf for
# the browser from Debian's own source packages, static, into PREFIX (default
# build-web/sysroot). Emscripten's "ports" would download them; this keeps
# the browser build on Debian's sources alone. Each library is built once: a
# stamp in PREFIX says it is there, and its build folder (with SDL's slow
# configure) is kept under build-web/sysroot-build.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=${1:-$root/build-web/sysroot}
work=$root/build-web/sysroot-build
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${JOBS:-2}
configure=(emcmake cmake)
# shellcheck source=tools/lib/sysroot.sh
. "$root/tools/lib/sysroot.sh"

# The picture check's checksums, and FreeType's (which would otherwise carry a
# copy of its own that clashes with it at link time). zlib's own CMake wants files that Debian's
# source leaves out (win32/), and its makefile a shared library: its few
# sources are compiled here directly.
if ! built zlib; then
  src=$(unpack zlib)
  echo "== zlib from $src"
  rm -rf "$work/zlib"
  mkdir -p "$work/zlib" "$prefix/lib" "$prefix/include"
  cp "$src/zconf.h.in" "$prefix/include/zconf.h"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -I"$prefix/include" -I"$src" -c "$src/$c.c" -o "$work/zlib/$c.o"
  done
  emar rcs "$prefix/lib/libz.a" "$work/zlib"/*.o
  cp "$src/zlib.h" "$prefix/include/"
  mark_built zlib
fi

build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Pictures are decoded with libpng, as on the desktop.
build libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# Music goes to the browser as Ogg Vorbis (tools/web/encode-music.sh), which
# the mixer decodes with its own copy of stb_vorbis.
build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
# Text is laid out by HarfBuzz, as the desktop's SDL_ttf lays it out: without
# it a line ends a few pixels away from where the desktop ends it. Its glyphs
# come from the FreeType above.
build harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
build sdl2_ttf_harfbuzz libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF
echo "sysroot ready: $prefix"
