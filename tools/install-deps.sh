#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, or the
# ones named as arguments (tools/install-deps.sh lintian fakeroot). With
# --web, also what the browser build and its tests need (make web); with
# --windows, what the Windows build and its tests under Wine need (make
# windows). Does nothing when everything is already present.
set -euo pipefail

web=false
windows=false
case "${1:-}" in
  --web) web=true && shift ;;
  --windows) windows=true && shift ;;
esac
packages=("$@")
[ ${#packages[@]} -gt 0 ] || packages=(
  build-essential cmake pkg-config clang-format python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libepoxy-dev libfontconfig-dev libfreetype-dev libpng-dev zlib1g-dev libx11-dev fonts-noto-cjk fonts-dejavu-core
  libgl1-mesa-dri
  librsvg2-bin abcmidi fluidsynth fluid-soundfont-gm sox
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils xfonts-base imagemagick
  desktop-file-utils appstream man-db groff-base
)

if $web; then
  # Emscripten, dpkg-source for the libraries' Debian sources, the font the
  # page's data carries and its cutter, Brotli for the site's precompressed
  # copies, and the browser the tests drive.
  packages+=(emscripten dpkg-dev python3-fonttools fonts-noto-cjk brotli chromium)
  command -v npm >/dev/null || packages+=(nodejs npm)
fi

if $windows; then
  # MinGW-w64's GCC with the posix thread model (std::thread, std::mutex),
  # its zlib, dpkg-source and Meson for the libraries' Debian sources, the
  # font cutter and the face it cuts, and Wine with a display for the tests.
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
    libz-mingw-w64-dev dpkg-dev meson ninja-build python3-fonttools fonts-noto-cjk sox
    wine wine64 xvfb xdotool x11-utils imagemagick unzip)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
