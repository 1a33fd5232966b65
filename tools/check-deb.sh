#!/usr/bin/env bash
# Installs build/shionagi_*.deb with apt-get, checks what a player gets (the
# program on PATH, the menu entry and icon, the manual page, the game started
# from / drawing its title), then removes the package and checks that nothing
# of it is left. Needs root (or sudo); leaves the package removed.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
GAME_DIR="$ROOT/build/game"  # for common.bash; the game started is the installed one
source "$ROOT/tests/window/lib/common.bash"
APP_ID=org.shionagi.Shionagi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

debs=("$ROOT"/build/shionagi_*.deb)
[ -f "${debs[0]}" ] || fail "no build/shionagi_*.deb: run make deb first"
"${sudo_cmd[@]}" apt-get install -y -q "${debs[@]}"
remove() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' shionagi 2>/dev/null)" = installed ] || return 0
  "${sudo_cmd[@]}" apt-get remove -y -q shionagi >/dev/null
}
trap 'remove; cleanup' EXIT

dpkg -L shionagi >"$WORK/files"
# A player's PATH (Debian's ENV_PATH, /etc/profile) has /usr/games; root's has not.
export PATH="/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"
[ "$(command -v shionagi)" = /usr/games/shionagi ] || fail "shionagi is not /usr/games/shionagi on PATH"
for f in /usr/share/applications/$APP_ID.desktop /usr/share/metainfo/$APP_ID.metainfo.xml \
  /usr/share/icons/hicolor/16x16/apps/$APP_ID.png /usr/share/icons/hicolor/256x256/apps/$APP_ID.png \
  /usr/share/icons/hicolor/scalable/apps/$APP_ID.svg /usr/share/games/shionagi/img/title.png; do
  [ -f "$f" ] || fail "$f is not installed"
done
[ "$(man -w shionagi)" = /usr/share/man/man6/shionagi.6.gz ] || fail "man shionagi finds $(man -w shionagi)"
desktop-file-validate /usr/share/applications/$APP_ID.desktop
appstreamcli validate --no-net --strict /usr/share/metainfo/$APP_ID.metainfo.xml >/dev/null

start_xvfb 1024x768
(cd / && exec timeout -s KILL 120 shionagi >"$WORK/game.out" 2>"$WORK/game.err") &
GAME_PID=$!
answer_question Escape
W="$(wait_game_window)"
expect_title_then_close "$W" /usr/share/games/shionagi/img/title.png

remove
status="$(dpkg-query -W -f='${db:Status-Status}' shionagi 2>/dev/null || echo not-installed)"
[ "$status" = not-installed ] || fail "after removal shionagi is $status"
left=""
while read -r f; do
  [ "$f" = /. ] && continue
  # Shared folders (/usr/share/icons/hicolor/...) stay; the package's own files must not.
  if [ -e "$f" ] && ! [ -d "$f" ]; then left+="$f "; fi
done <"$WORK/files"
[ -d /usr/share/games/shionagi ] && left+="/usr/share/games/shionagi "
[ -z "$left" ] || fail "left behind after removal: $left"
echo "check-deb: installed, played from /, removed cleanly"
