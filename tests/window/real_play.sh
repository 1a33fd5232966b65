# A real play in a real window, driven only through the X server the way a
# person would: the mouse, the keyboard, the picture on the screen and the
# sound that comes out. The title (with the game's own pointer following the
# mouse), the controls page, the character introduction, the prologue, the
# E+S+C chord in a battle, and then the first battle played with real drags
# through to its result screen.
#
# Screenshots title, controls, choose, story, battle and result are left as
# PNG files in SHIONAGI_SCREENSHOT_DIR when it is set.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

# The interpreter itself, not a wrapper script: it runs a few hundred times.
PY="$(python3 -c 'import sys; print(sys.executable)')"
PICTURE="$HERE/picture.py"
AUDIO="$HERE/audio.py"
IMG="$GAME_DIR/img"
MUSIC="$GAME_DIR/music"
SOUND="$WORK/audio.raw"
LOGO="$IMG/title.png" # drawn at (100, 100) on the title
POINTER="$IMG/cursor.png:0,0,32,32"
export PICTURE_CACHE="$WORK"

# The disk driver writes the mixed output as it would be played, at about the
# speed it would be played.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$SOUND"

# ---- helpers ---------------------------------------------------------------

# Like start_game, with a guard long enough for a whole play on a busy
# machine with software GL.
start_game_for_play() {
  (cd "$GAME_DIR" && exec timeout -s KILL 240 ./shionagi >"$WORK/game.out" 2>"$WORK/game.err") &
  GAME_PID=$!
}

# The game's client area as an ImageMagick crop geometry.
client_geometry() {
  xwininfo -id "$W" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {printf "%dx%d+%d+%d", w, h, x, y}'
}

# Screenshot of the client area to $WORK/NAME.rgb, raw, quick to read. X
# screenshots never hold the X cursor, and the game hides it anyway: any
# pointer seen is the game's.
shot() {
  import -window root -crop "$GEOMETRY" +repage -depth 8 "rgb:$WORK/$1.rgb"
}

# Keeps screenshot NAME as $WORK/AS.png, and in SHIONAGI_SCREENSHOT_DIR.
keep() {
  local name="$1" as="${2:-$1}"
  convert -size 640x480 -depth 8 "rgb:$WORK/$name.rgb" -strip "$WORK/$as.png"
  [ -n "${SHIONAGI_SCREENSHOT_DIR:-}" ] || return 0
  mkdir -p "$SHIONAGI_SCREENSHOT_DIR"
  cp "$WORK/$as.png" "$SHIONAGI_SCREENSHOT_DIR/$as.png"
}

cover() { "$PY" "$PICTURE" cover "$WORK/$1.rgb" "$2" "$3" "$4"; }

# Takes screenshots NAME until REF shows at (X, Y) with at least MIN cover,
# for up to LIMIT seconds.
wait_picture() {
  local name="$1" x="$2" y="$3" ref="$4" min="$5" limit="$6"
  poll 'shot "$name"; ge "$(cover "$name" "$x" "$y" "$ref")" "$min"' "$limit"
}

heard() { [ -n "$("$PY" "$AUDIO" starts "$SOUND" "$MUSIC/$1")" ]; }

move() { xdotool mousemove --window "$W" "$1" "$2"; }


# ---- start -----------------------------------------------------------------

start_xvfb 1024x768
start_game_for_play
answer_question Escape
W="$(wait_game_window)"
GEOMETRY="$(client_geometry)"
case "$GEOMETRY" in 640x480+*) ;; *) fail "client area is $GEOMETRY, not 640 x 480" ;; esac

# ---- title -----------------------------------------------------------------

move 560 200
wait_picture title 100 100 "$LOGO" 0.95 20 || fail "the title logo never showed"
mean="$("$PY" "$PICTURE" mean "$WORK/title.rgb" 0 0 640 480)"
ge "$mean" 40 || fail "the title is nearly black (mean $mean)"

# The game's pointer is drawn with its tip at the mouse, and only there.
wait_picture title 560 200 "$POINTER" 0.9 5 || fail "no pointer drawn at the mouse (560, 200)"
keep title
move 250 40
wait_picture pointer 250 40 "$POINTER" 0.9 5 ||
  fail "the pointer did not follow the mouse to (250, 40)"
c="$(cover pointer 560 200 "$POINTER")"
lt "$c" 0.5 || fail "the pointer is still drawn at the mouse's old place (cover $c)"

# The title music is heard from its start, and loud enough to hear.
poll 'heard mode.wav' 10 || fail "the title music never began"
level="$("$PY" "$AUDIO" loud "$SOUND" 1)"
ge "$level" 500 || fail "the title music is silent (RMS $level over the last second)"

# ---- controls page and back -----------------------------------------------

click 480 360
wait_picture controls 0 0 "$IMG/setumei1.png" 0.9 10 || fail "the controls page never showed"
keep controls
click 320 240
wait_picture back 100 100 "$LOGO" 0.95 10 ||
  fail "a click on the controls page did not lead back to the title"

# ---- into the first battle: introduction, prologue -------------------------

# Single play, Clione, and her prologue's six steps clicked through into the
# first battle; screenshots PREFIXchoose, PREFIXstory, PREFIXbattle.
into_battle() {
  local tag="$1" x c
  click 160 360
  wait_picture "${tag}choose" 160 0 "$IMG/choose.png" 0.95 20 ||
    fail "the character introduction never showed"
  for x in 110:oct1 238:clione3 366:wooper1 494:ika2; do
    c="$(cover "${tag}choose" "${x%%:*}" 288 "$IMG/${x#*:}.png")"
    ge "$c" 0.8 || fail "portrait ${x#*:} missing from the introduction (cover $c)"
  done
  click 302 400
  # The dialogue window across the bottom, under text and the pointer.
  wait_picture "${tag}story" 0 300 "$IMG/window.png" 0.8 10 || fail "the prologue never showed"
  for _ in 1 2 3 4 5 6; do
    sleep 0.15
    click 302 400
  done
  move 620 20
  wait_picture "${tag}battle" 540 380 "$IMG/nokori8.png" 0.98 15 ||
    fail "six clicks did not lead from the prologue to a battle with 8 moves"
}

into_battle first_
keep first_choose choose
keep first_story story
c="$(cover first_battle 100 100 "$LOGO")"
lt "$c" 0.3 || fail "the battle still shows the title logo (cover $c)"

# ---- E+S+C in the battle ---------------------------------------------------

# The battle music is a sound of its own, not the music file that the title
# replaces on its own, so only the chord can stop it. After the chord the
# title music must be heard from its start and alone, bit for bit: were the
# battle music still playing, it would be mixed in.
poll 'heard battle.wav' 10 || fail "the battle music never began"
xdotool keydown e s c
wait_picture chord 100 100 "$LOGO" 0.95 10 || {
  xdotool keyup e s c
  fail "holding E+S+C in the battle did not return to the title"
}
xdotool keyup e s c
why=""
poll 'why="$("$PY" "$AUDIO" handover "$SOUND" "$MUSIC/battle.wav" "$MUSIC/mode.wav" 2)"' 15 ||
  fail "after E+S+C: $why"

# ---- the first battle, played ----------------------------------------------

into_battle ""

# Sets LEFT (moves left on the counter) and LEFT_COVER, BOARD (rows of orb
# kinds, a-d for the lit one, ? for a cell that is no orb at rest), WORST
# (the least sure cell) and END (how much of the end panel shows).
read_battle() {
  shot "$1"
  read -r LEFT LEFT_COVER BOARD WORST END <<<"$("$PY" "$PICTURE" battle "$WORK/$1.rgb" "$IMG")"
}

# The countdown's length on the clock depends on the frame rate, so wait for
# what a player waits for: once moves are taken the orb under the pointer
# lights up. Off the board the pointer picks the nearest edge cell, here the
# top-right one.
poll 'read_battle countdown; [[ "$BOARD" == *[abcd]* ]]' 20 ||
  fail "no orb lit up after the countdown: $BOARD"

# At rest, ready for the next move: the edge cell nearest the pointer lit
# (the game lights it only on a settled board), every cell exactly an orb
# picture (a bursting orb still shows under its burst, and the first burst
# after a move comes while the board still counts as settled), and the same
# orbs in two screenshots in a row.
at_rest() {
  read_battle rest1
  ge "$WORST" 0.98 && [[ "$BOARD" == *[abcd]* ]] || return 1
  local first="$BOARD"
  sleep 0.3
  read_battle rest2
  ge "$WORST" 0.98 && [ "$BOARD" = "$first" ]
}

ended() { ge "$END" 0.9; }

poll at_rest 15 || fail "the board never came to rest before the first move: $BOARD"
keep rest2 battle
kinds="$(tr -d ',' <<<"$BOARD" | tr abcd 0123 | fold -w1 | sort -u | tr -d '\n')"
[ "${#kinds}" -ge 3 ] || fail "the board shows only the orb kinds '$kinds': $BOARD"
[ "$LEFT" = 8 ] || fail "the counter shows $LEFT moves left before the first move"

# One row of a board read, as orb kinds (the lit orb's letter as its kind).
board_row() { tr abcd 0123 <<<"$1" | cut -d, -f$(($2 + 1)); }

# Whether, with the button still held after a drag from column 0 to 3 of ROW,
# the row shows the orbs swapped cell by cell, as the replay tool's drag does:
# a b c d e f became b c d a e f. Had the pointer jumped, a and d would have
# swapped alone (d b c a e f). Column 3 holds the dragged orb under the hand
# and is not read. Sets DRAG_SEEN; fails only when the two differ.
DRAG_SEEN=""
swapped_cell_by_cell() {
  local before="$1" row="$2" want jump
  want="${before:1:3}?${before:4:2}"
  jump="${before:3:1}${before:1:2}?${before:4:2}"
  [ "$want" != "$jump" ] || return 2
  poll 'read_battle held; DRAG_SEEN="$(board_row "$BOARD" "$row")"; DRAG_SEEN="${DRAG_SEEN:0:3}?${DRAG_SEEN:4:2}"; [ "$DRAG_SEEN" = "$want" ]' 3 ||
    fail "a drag along row $row ($3) did not swap cell by cell: $before became $DRAG_SEEN, not $want"
}

# Each move picks up an orb on the left edge, a different row each time, and
# drags it three cells to the right, slowly enough for each cell to be seen.
# The pointer moves by warps to absolute places (as remote desktops, tablets
# and automation move it) on even moves, by relative motion on odd ones.
moves=0
checked_absolute=0
checked_relative=0
for row in 0 1 2 3 4 5 0 1; do
  ended && break
  y=$((175 + 50 * row))
  before="$(board_row "$BOARD" "$row")"
  move 55 "$y"
  sleep 0.1
  xdotool mousedown 1
  for x in 105 155 205; do
    sleep 0.1
    if [ $((moves % 2)) = 0 ]; then move "$x" "$y"; else xdotool mousemove_relative -- 50 0; fi
  done
  sleep 0.1
  if [ $((moves % 2)) = 0 ]; then
    swapped_cell_by_cell "$before" "$row" "absolute warps" && checked_absolute=$((checked_absolute + 1)) || true
  else
    swapped_cell_by_cell "$before" "$row" "relative motion" && checked_relative=$((checked_relative + 1)) || true
  fi
  xdotool mouseup 1
  move 620 20
  moves=$((moves + 1))
  poll 'read_battle counter; [ "$LEFT" = $((8 - moves)) ] && ge "$LEFT_COVER" 0.98' 10 ||
    fail "after move $moves the counter shows $LEFT moves left (cover $LEFT_COVER)"
  poll 'at_rest || ended' 20 || fail "the board never came to rest after move $moves: $BOARD"
done

poll 'read_battle end; ended' 20 || fail "the end panel never showed after $moves moves"
[ "$checked_absolute" -gt 0 ] && [ "$checked_relative" -gt 0 ] ||
  fail "too few drags could tell cell-by-cell swaps from a jump ($checked_absolute absolute, $checked_relative relative)"

# The battle music stops and one of the two jingles is heard, alone: its
# bytes are found exactly, so nothing else plays under it.
jingle=""
poll '{ heard clear.wav && jingle=clear; } || { heard gameover.wav && jingle=gameover; }' 10 ||
  fail "no jingle heard at the end of the battle"
# Only reaching the target ends a battle before its eighth move.
[ "$moves" = 8 ] || [ "$jingle" = clear ] || fail "the battle ended lost after $moves moves"

# Bursts and cascades over the music, the loudest the game gets, never reach
# full scale. SHIONAGI_SOUND_CAPTURE keeps what was heard for a listen.
[ -z "${SHIONAGI_SOUND_CAPTURE:-}" ] || cp "$SOUND" "$SHIONAGI_SOUND_CAPTURE"
read -r peak clipped <<<"$("$PY" "$AUDIO" peak "$SOUND")"
echo "real_play: the sound peaks at $peak dBFS"
[ "$clipped" = 0 ] || fail "$clipped samples at full scale (peak $peak dBFS)"

# ---- result ----------------------------------------------------------------

click 620 460
wait_picture result 0 0 "$IMG/result_back.png" 0.97 10 || fail "the result screen never showed"
keep result
# The score line and the verdict: dark text on the light panel.
for region in "60 220 400 45:score" "60 350 360 55:verdict"; do
  ink="$("$PY" "$PICTURE" ink "$WORK/result.rgb" ${region%%:*})"
  ge "$ink" 0.01 || fail "no ${region#*:} text on the result screen (ink $ink)"
done

# ---- close -----------------------------------------------------------------

python3 "$PROBE" close "$W"
wait_game_exit 15
[ "$GAME_RC" = 0 ] ||
  fail "closing the window gave exit code $GAME_RC; stderr: $(cat "$WORK/game.err")"
echo "real_play: 1 passed, 0 failed ($moves moves, $jingle jingle)"
