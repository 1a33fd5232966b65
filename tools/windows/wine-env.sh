# The Wine the Windows tests run in: a prefix of its own under
# build-windows/wine, made once without prompts, and Wine quiet. Sourced;
# defines wine64 and wineserver, and exports what every Wine process of the
# tests must share.
wine_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$wine_root/build-windows/wine}
export WINEARCH=win64 WINEDEBUG=-all
# No .NET or Gecko installers offered when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Debian's wine64 itself: the wine wrapper asks for the 32-bit half too.
wine64() { /usr/lib/wine/wine64 "$@"; }
wineserver() { /usr/lib/wine/wineserver "$@"; }

if [ ! -f "$WINEPREFIX/.shionagi-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wine64 wineboot -i >/dev/null 2>&1 || true
  # Without a window manager, Wine's own window frames: closing a window
  # otherwise waits two seconds for a manager that never answers.
  wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.shionagi-ready"
fi
