# The Windows build's exe as a player gets it, from its zip unpacked into a
# folder with a Japanese name, under Wine in a private Xvfb, driven only
# through the X server: the start-up question answered Yes and No by a click
# and closed by Escape without an answer (which is No)
# (full screen, then a 640 x 480 window), the route to the first battle and a
# drag, with its screens matched against the Linux build's screens of the
# same places, a volume change kept in %APPDATA%\shionagi\settings.txt over a
# restart, a broken picture costing one line, and the window's close ending
# the program with exit code 0.
# Usage: wine_play.sh ZIP LINUX-GAME-DIR   (SHIONAGI_SCREENSHOT_DIR keeps shots)
ZIP="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
LINUX_DIR="$(cd "$2" && pwd)"
GAME_DIR="$LINUX_DIR"
source "$(dirname "$0")/../window/lib/common.bash"
source "$(dirname "$0")/../../tools/windows/wine-env.sh"

PY="$(python3 -c 'import sys; print(sys.executable)')"
PICTURE="$HERE/picture.py"
export PICTURE_CACHE="$WORK"
APP="$WORK/ゲーム/シオナギ"
mkdir -p "$APP"
(cd "$APP" && unzip -q "$ZIP")
IMG="$APP/img"
LOGO="$IMG/title.png"
KEPT="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/shionagi"
rm -rf "$KEPT"
# The tolerance of the browser's match against the desktop
# (tests/web/browser_test.mjs): pixels off by more than 10 % in a channel,
# at most 1 % of them.
TOLERANCE=0.01
RESULTS=()

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN {printf "%.2f", b - a}'; }

# ---- the two games ---------------------------------------------------------

# The exe from its folder, in a UTF-8 locale so that Wine can spell the
# folder's name; no sound card here, so SDL's silent driver.
start_windows() {
  (cd "$APP" && exec timeout -s KILL 240 env LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy /usr/lib/wine/wine64 ./shionagi.exe \
    >"$WORK/game.out" 2>"$WORK/game.err") &
  GAME_PID=$!
}
start_linux() {
  (cd "$LINUX_DIR" && exec timeout -s KILL 240 env SDL_AUDIODRIVER=dummy ./shionagi \
    >"$WORK/game.out" 2>"$WORK/game.err") &
  GAME_PID=$!
}

# Windows of the exe by their caption (Wine's windows carry no pid).
wine_window() {
  local w
  for w in $(xdotool search --onlyvisible --class shionagi.exe 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w" && return 0
  done
  return 0
}
# "X Y W H" of a window on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print x, y, w, h}'
}

# Answers the question box with a click on Yes or No. Wine lays the box
# out itself: its two buttons sit side by side about its middle, a fixed
# height above its bottom edge.
click_answer() {
  local box x y w h
  poll '[ -n "$(wine_window 起動オプション)" ]' 30 || fail "the start-up question never appeared"
  box="$(wine_window 起動オプション)"
  sleep 0.5
  read -r x y w h <<<"$(geometry "$box")"
  if [ "$1" = yes ]; then bx=$((x + w / 2 - 32)); else bx=$((x + w / 2 + 36)); fi
  xdotool mousemove "$bx" $((y + h - 24)) click 1
  ANSWERED="$(now)"
}

# The game's client area on the screen, CX CY, found by the title logo: on
# Linux the window is the client; Wine draws a frame of its own around it.
shot_root() { import -window root -crop "640x480+$1+$2" +repage -depth 8 "rgb:$WORK/$3.rgb"; }
cover() { "$PY" "$PICTURE" cover "$WORK/$1.rgb" "$2" "$3" "$4"; }
find_client() {
  local x y w h dx dy
  read -r x y w h <<<"$(geometry "$1")"
  for dy in 0 23 22 24 19 20 21 25 26 27; do
    for dx in 0 4 3 5 2 1; do
      shot_root $((x + dx)) $((y + dy)) probe
      if ge "$(cover probe 100 100 "$LOGO")" 0.95; then
        CX=$((x + dx))
        CY=$((y + dy))
        return 0
      fi
    done
  done
  return 1
}
shot() { shot_root "$CX" "$CY" "$1"; }
move() { xdotool mousemove $((CX + $1)) $((CY + $2)); }
wait_picture() {
  local name="$1" x="$2" y="$3" ref="$4" min="$5"
  poll 'shot "$name"; ge "$(cover "$name" "$x" "$y" "$ref")" "$min"' "$6"
}
# Screenshots NAME until two in a row are the same picture: the screen
# stands (a line fully typed, a board at rest).
settled() {
  local name="$1"
  shot "$name"
  poll 'cp "$WORK/$name.rgb" "$WORK/$name.prev"; sleep 0.4; shot "$name"; cmp -s "$WORK/$name.rgb" "$WORK/$name.prev"' "$2"
}
keep() {
  convert -size 640x480 -depth 8 "rgb:$WORK/$1.rgb" -strip "$WORK/$2.png"
  [ -z "${SHIONAGI_SCREENSHOT_DIR:-}" ] || { mkdir -p "$SHIONAGI_SCREENSHOT_DIR" &&
    cp "$WORK/$2.png" "$SHIONAGI_SCREENSHOT_DIR/$2.png"; }
}

# The route to the first battle, the same on both: the title with the
# pointer parked, single play, the introduction, the prologue's first step
# typed out, five more clicks, the battle at rest; shots PREFIX-title,
# -choose, -story, -battle. Then a drag along the top row.
route() {
  local p="$1"
  move 560 200
  wait_picture title 100 100 "$LOGO" 0.95 20 || fail "$p: the title never showed"
  # The title moves (its weed sways, its bubbles rise): the frame a shot
  # falls on differs between the two games, so the band where the weed sways
  # is left out of the match below.
  shot title && keep title "$p-title"
  click 160 360
  wait_picture choose 160 0 "$IMG/choose.png" 0.95 20 || fail "$p: the introduction never showed"
  move 560 200
  settled choose 10 || fail "$p: the introduction never stood still"
  keep choose "$p-choose"
  click 302 400
  wait_picture story 0 300 "$IMG/window.png" 0.8 15 || fail "$p: the prologue never showed"
  move 620 20
  settled story 15 || fail "$p: the prologue's first line never stood typed out"
  keep story "$p-story"
  for _ in 1 2 3 4 5 6; do
    sleep 0.2
    click 302 400
  done
  move 620 20
  wait_picture battle 540 380 "$IMG/nokori8.png" 0.98 20 ||
    fail "$p: six clicks did not lead from the prologue to a battle with 8 moves"
  poll 'read_battle battle; [[ "$BOARD" == *[abcd]* ]] && ge "$WORST" 0.98' 30 ||
    fail "$p: the board never came to rest: $BOARD"
  keep battle "$p-battle"
  # A drag along the top row, three cells: one move is used.
  move 55 175
  sleep 0.1
  xdotool mousedown 1
  for x in 105 155 205; do
    sleep 0.15
    move "$x" 175
  done
  sleep 0.15
  xdotool mouseup 1
  move 620 20
  poll 'read_battle counter; [ "$LEFT" = 7 ]' 15 || fail "$p: a drag did not use a move ($LEFT left)"
}
# A key held long enough for a frame to see it.
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
  sleep 0.3
}
# The pause menu's music row (where its level is written), as PNG NAME.
music_row() {
  shot "$1"
  convert -size 640x480 -depth 8 "rgb:$WORK/$1.rgb" -crop 360x36+140+108 +repage "$WORK/$1.png"
}
row_differing() {
  local out
  out="$(compare -metric AE -fuzz 10% "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true)"
  [[ "${out%% *}" =~ ^[0-9.e+]+$ ]] || fail "compare could not match $1 and $2: $out"
  awk -v n="${out%% *}" 'BEGIN {printf "%.4f", n / (360 * 36)}'
}
read_battle() {
  shot "$1"
  read -r LEFT LEFT_COVER BOARD WORST END <<<"$("$PY" "$PICTURE" battle "$WORK/$1.rgb" "$IMG")"
}

# Share of pixels of two shots off by more than 10 % in a channel, with
# regions (WxH+X+Y) left out of both.
differing() {
  local a="$WORK/$1.png" b="$WORK/$2.png" draw="" r out
  shift 2
  for r in "$@"; do
    local w=${r%%x*} rest=${r#*x}
    local h=${rest%%+*} xy=${rest#*+}
    local x=${xy%%+*} y=${xy#*+}
    draw+=" rectangle $x,$y $((x + w - 1)),$((y + h - 1))"
  done
  [ -z "$draw" ] || {
    convert "$a" -fill black -draw "$draw" "$WORK/a.png" && a="$WORK/a.png"
    convert "$b" -fill black -draw "$draw" "$WORK/b.png" && b="$WORK/b.png"
  }
  out="$(compare -metric AE -fuzz 10% "$a" "$b" null: 2>&1 || true)"
  [[ "${out%% *}" =~ ^[0-9.e+]+$ ]] || fail "compare could not match $a and $b: $out"
  awk -v n="${out%% *}" 'BEGIN {printf "%.4f", n / (640 * 480)}'
}

close_and_time() {
  local started
  started="$(now)"
  python3 "$PROBE" close "$1"
  wait_game_exit 10
  CLOSED_IN="$(since "$started")"
  [ "$GAME_RC" = 0 ] || fail "$2: closing gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
  le "$CLOSED_IN" 2 || fail "$2: the program ended ${CLOSED_IN} s after the close, not within 2 s"
}

start_xvfb 1024x768
# Wine's desktop and services belong to the server they started under: one
# started without this display (by the unit tests) would open no windows
# here. A server of this run's own, kept while the games come and go.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p10 2>/dev/null || true
wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true

# ---- Yes: full screen ------------------------------------------------------

start_windows
click_answer yes
poll '[ -n "$(wine_window シオナギ)" ]' 20 || fail "yes: no game window; stderr: $(cat "$WORK/game.err")"
W="$(wine_window シオナギ)"
read -r x y w h <<<"$(geometry "$W")"
[ "$x $y $w $h" = "0 0 1024 768" ] || fail "yes: the window is ${w}x${h}+$x+$y, not the whole 1024 x 768 screen"
# The 640 x 480 picture scaled to the screen: its logo is there, not black.
poll 'import -window root -crop 640x480+192+144 +repage -depth 8 "rgb:$WORK/full.rgb"; ge "$("$PY" "$PICTURE" mean "$WORK/full.rgb" 0 0 640 480)" 40' 20 ||
  fail "yes: the full screen stayed dark"
close_and_time "$W" yes
RESULTS+=("full screen: closed in $CLOSED_IN s")

# ---- Escape: neither answer, so No -----------------------------------------

start_windows
poll '[ -n "$(wine_window 起動オプション)" ]' 30 || fail "escape: the start-up question never appeared"
sleep 0.5
box="$(wine_window 起動オプション)"
read -r x y w h <<<"$(geometry "$box")"
xdotool mousemove $((x + w / 2)) $((y + 12)) click 1  # the box's caption: focus, no answer
press Escape
poll '[ -n "$(wine_window シオナギ)" ]' 20 || fail "escape: the box stayed, or no game window"
W="$(wine_window シオナギ)"
read -r x y w h <<<"$(geometry "$W")"
[ "$w" = 648 ] && [ "$h" = 507 ] || fail "escape: the window is ${w}x${h}, not the window No gives"
close_and_time "$W" escape

# ---- No: a 640 x 480 window, the route -------------------------------------

start_windows
click_answer no
poll '[ -n "$(wine_window シオナギ)" ] && find_client "$(wine_window シオナギ)"' 20 ||
  fail "no: the title never showed in a window; stderr: $(cat "$WORK/game.err")"
FIRST_TITLE="$(since "$ANSWERED")"
W="$(wine_window シオナギ)"
read -r x y w h <<<"$(geometry "$W")"
# Wine's own frame around a 640 x 480 client: 4 pixels a side, a title bar.
[ "$w" = 648 ] && [ "$h" = 507 ] || fail "no: the window is ${w}x${h}, not a frame around 640 x 480"
RESULTS+=("first title frame ${FIRST_TITLE} s after the answer")
# The window as a player sees it under Wine, frame and all.
[ -z "${SHIONAGI_SCREENSHOT_DIR:-}" ] ||
  { mkdir -p "$SHIONAGI_SCREENSHOT_DIR" &&
    import -window root -crop "${w}x${h}+$x+$y" +repage -strip "$SHIONAGI_SCREENSHOT_DIR/windows-window.png"; }
route windows

# The music level in the pause menu, lowered and kept. The menu opens on 戻る;
# Down passes 終了 and wraps to the music.
press Escape
press Down
press Down
music_row menu_before
press Left
music_row menu_lowered
d="$(row_differing menu_before menu_lowered)"
ge "$d" 0.02 || fail "Left did not change the music level in the pause menu ($d differ)"
press Escape
poll '[ -s "$KEPT/settings.txt" ]' 10 || fail "no settings.txt in $KEPT after the music was lowered"
cp "$KEPT/settings.txt" "$WORK/settings.first"
close_and_time "$W" route
RESULTS+=("route: closed in $CLOSED_IN s")
[ ! -s "$WORK/game.err" ] || fail "the route wrote on stderr: $(cat "$WORK/game.err")"

# ---- the level again after a restart ---------------------------------------

start_windows
click_answer no
poll '[ -n "$(wine_window シオナギ)" ] && find_client "$(wine_window シオナギ)"' 20 || fail "restart: no title"
W="$(wine_window シオナギ)"
press Escape
press Down
press Down
music_row menu_again
d="$(row_differing menu_lowered menu_again)"
le "$d" "$TOLERANCE" || fail "the lowered level is not there after a restart ($d differ)"
cmp -s "$KEPT/settings.txt" "$WORK/settings.first" || fail "settings.txt changed over the restart"
close_and_time "$W" restart

# ---- a broken picture ------------------------------------------------------

cp "$LOGO" "$WORK/title.png.good"
head -c 300 "$WORK/title.png.good" >"$LOGO"
start_windows
click_answer no
poll '[ -n "$(wine_window シオナギ)" ]' 20 || fail "broken: no game window"
W="$(wine_window シオナギ)"
sleep 2
read -r x y w h <<<"$(geometry "$W")"
import -window root -crop "640x480+$((x + 4))+$((y + 23))" +repage -depth 8 "rgb:$WORK/broken.rgb"
ge "$("$PY" "$PICTURE" mean "$WORK/broken.rgb" 0 0 640 480)" 20 || fail "broken: the title is dark"
close_and_time "$W" broken
cp "$WORK/title.png.good" "$LOGO"
lines="$(grep -c . "$WORK/game.err" || true)"
[ "$lines" = 1 ] && grep -q 'img/title.png: skipped' "$WORK/game.err" ||
  fail "a broken img/title.png gave $lines lines on stderr: $(cat "$WORK/game.err")"

# ---- the Linux build's screens of the same places --------------------------

export XDG_CONFIG_HOME="$WORK/linux-config" XDG_DATA_HOME="$WORK/linux-data"
start_linux
answer_question Escape
L="$(wait_game_window)"
poll 'find_client "$L"' 20 || fail "linux: the title never showed"
IMG="$LINUX_DIR/img" route linux
python3 "$PROBE" close "$L"
wait_game_exit 10

# The title's swaying weed and the battle's board (dealt at random) apart,
# the rest as on Linux.
for s in title:640x200+0+280 choose story battle:300x300+30+150; do
  name=${s%%:*}
  if [ "$name" = "$s" ]; then d="$(differing "windows-$name" "linux-$name")"
  else d="$(differing "windows-$name" "linux-$name" "${s#*:}")"; fi
  RESULTS+=("$name: $d of the pixels differ from Linux")
  le "$d" "$TOLERANCE" || fail "the $name screen differs from Linux's in $d of its pixels"
done

printf 'wine_play: %s\n' "${RESULTS[@]}"
echo "wine_play: passed"
