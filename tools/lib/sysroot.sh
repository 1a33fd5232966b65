# The shape shared by the scripts that build the game's libraries from
# Debian's own source packages into a sysroot of their own (the browser's,
# Windows'): a deb-src entry when there is none, each source package unpacked
# once, each library built once. Sourced; the caller sets
#   prefix      where the libraries are installed (a stamp per library there)
#   work        where the sources and the build folders are kept
#   configure   the command that configures a CMake project for the target
#               (an array: emcmake cmake, or cmake with a toolchain file)
#   jobs        parallel build jobs

# apt-get source needs a deb-src entry; add one beside the release's own
# entry, from the same mirror and keyring.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local suite
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/shionagi-deb-src.sources >/dev/null
  "${sudo_cmd[@]}" apt-get update -q >&2
}

# Unpacks source package $1 once (its folder may be named $2-*); prints its
# folder.
unpack() {
  local pkg=$1
  local dir
  dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" -o -maxdepth 1 -type d -name "${2:-$pkg}-*" | head -n1)
  if [ -z "$dir" ]; then
    ensure_deb_src
    (cd "$work/src" && apt-get source --download-only -q "$pkg" >&2 &&
      dpkg-source -x "$(ls -t "$pkg"_*.dsc | head -n1)" >&2)
    dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" -o -maxdepth 1 -type d -name "${2:-$pkg}-*" | head -n1)
  fi
  echo "$dir"
}

# True when library $1 is already in the sysroot.
built() { [ -f "$prefix/.built-$1" ]; }
mark_built() { touch "$prefix/.built-$1"; }

# build NAME SOURCE-PACKAGE [cmake options...]: a CMake project of Debian's
# source, static, installed into the sysroot once.
build() {
  local name=$1 pkg=$2
  shift 2
  built "$name" && return
  local src
  src=$(unpack "$pkg")
  echo "== $name from $src"
  "${configure[@]}" -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" -j "$jobs" >"$work/$name.build.log"
  cmake --install "$work/$name" >/dev/null
  mark_built "$name"
}

mkdir -p "$prefix" "$work/src"
