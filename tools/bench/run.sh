#!/usr/bin/env bash
# Frame timing of what a player plays, on the real SDL backend in a private
# Xvfb: each run's figures come from `shionagi-replay --backend sdl --timing`.
# The story, the battle and the result are measured on the route a player
# takes (title, single play, a character, the prologue clicked through, the
# first battle played, its result), since the title's fade and the chosen
# character change what every later screen draws; the empty frame, the title
# and the controls page are started directly. Every run is repeated
# BENCH_ROUNDS times (default 3), interleaved, and the table shows medians.
#
# The same screens are also measured full screen on a 1920 x 1080 display,
# where the game draws at 1440 x 1080 device pixels between black bars: the
# figures named fs-*, their "x empty" against the empty frame at that size
# (fs-empty). fs-title-fade is the route's title, the click's fade included.
# The result screen, still once its figures are up, stands for a still screen
# there.
#
# BENCH_CHARACTERS lists the characters whose routes are played (1 to 4,
# default 1). The first battle is the same for all four but for pictures of
# the same sizes, and the Squid's lacks the HP frame: the Octopus's draws all
# a first battle draws, and in runs of all four (`BENCH_CHARACTERS="1 2 3 4"`)
# its battle costs as much as any other's, within the noise.
# Usage: tools/bench/run.sh GAME_DIR OUT_JSON
set -euo pipefail

GAME_DIR="$(cd "$1" && pwd)"
OUT="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
ROUNDS="${BENCH_ROUNDS:-3}"
CHARACTERS="${BENCH_CHARACTERS:-1}"
BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# A private Xvfb, WORK and the clean-up on every exit path, as the window tests have them.
source "$BENCH_DIR/../../tests/window/lib/common.bash"
start_xvfb 1920x1080
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# Clicks on each character's prologue until the battle: one per step.
declare -A PROLOGUE_CLICKS=([1]=11 [2]=7 [3]=11 [4]=16)

# A drag across the board at frame $1: press on an orb, sweep right and down
# through its neighbours, let go; the board bursts and falls after it.
drag() {
  local f="$1" x
  echo "$f move 55 175"
  echo "$((f + 1)) down L"
  for x in 1 2 3 4 5 6 7 8; do
    echo "$((f + 1 + x * 3)) move $((55 + x * 25)) $((175 + x * 12))"
  done
  echo "$((f + 30)) up L"
  echo "$((f + 31)) move 600 20"
}
click() {
  echo "$1 move $2 $3"
  echo "$(($1 + 1)) down L"
  echo "$(($1 + 3)) up L"
}

# The route of character $1: 2 s on the title, single play, 1 s hovering the
# character's portrait, a click on it, a click on the prologue every 2 s into
# the first battle. "rest" ($2) then leaves the battle alone for 10 s; "play"
# makes its eight moves, a drag every 4 s, clicks the ended battle away and
# stays 10 s on the result. The frames are the game's own, so the same script
# reaches the same screens on every run.
route() {
  local character="$1" mode="$2" f=120
  echo "1 move 320 400"
  click "$f" 160 360
  f=$((f + 180))
  echo "$f move $((110 + 128 * (character - 1) + 64)) 380"
  f=$((f + 60))
  click "$f" "$((110 + 128 * (character - 1) + 64))" 380
  for _ in $(seq "${PROLOGUE_CLICKS[$character]}"); do
    f=$((f + 120))
    click "$f" 302 400
  done
  echo "$((f + 10)) move 600 20"
  if [ "$mode" = rest ]; then
    echo "$((f + 600)) move 600 20"
    echo "# end $((f + 600))"
    return
  fi
  # The first drag after the three-second countdown.
  f=$((f + 200))
  for _ in 1 2 3 4 5 6 7 8; do
    drag "$f"
    f=$((f + 240))
  done
  click $((f + 120)) 620 460
  echo "$((f + 130)) move 600 20"
  echo "# end $((f + 730))"
}

: >"$WORK/none.txt"
echo "1 move 600 20" >"$WORK/rest.txt"

# name | arguments | script
RUNS=(
  "empty|--empty --frames 600|none"
  "title|--scene 0 --frames 1200|rest"
  "controls|--scene 6 --frames 600|rest"
)
# figure | run | span: the run's whole or the frames of one scene
FIGURES=(
  "empty|empty|run"
  "title|title|run"
  "controls|controls|run"
)
# Full screen: the empty frame, the title, and the first character's route played.
first="${CHARACTERS%% *}"
route "$first" play | grep -v '^#' >"$WORK/fs-route.txt"
RUNS+=(
  "fs-empty|--answer yes --empty --frames 600|none"
  "fs-title|--answer yes --scene 0 --frames 1200|rest"
  "fs-route|--answer yes --frames $(route "$first" play | sed -n 's/^# end //p')|fs-route"
)
FIGURES+=(
  "fs-empty|fs-empty|run"
  "fs-title|fs-title|run"
  # The title as a player leaves it: 2 s, the click, and its 100-frame fade,
  # in which every picture is drawn at part strength.
  "fs-title-fade|fs-route|0"
  "fs-story|fs-route|2"
  "fs-battle|fs-route|8"
  "fs-result|fs-route|11"
)
for c in $CHARACTERS; do
  for mode in rest play; do
    route "$c" "$mode" | grep -v '^#' >"$WORK/route$c-$mode.txt"
    end="$(route "$c" "$mode" | sed -n 's/^# end //p')"
    RUNS+=("route$c-$mode|--frames $end|route$c-$mode")
  done
  suffix=""
  [ "$(wc -w <<<"$CHARACTERS")" = 1 ] || suffix="$c"
  FIGURES+=(
    "choose$suffix|route$c-play|1"
    "story$suffix|route$c-play|2"
    "battle-rest$suffix|route$c-rest|8"
    "battle$suffix|route$c-play|8"
    "result$suffix|route$c-play|11"
  )
done

cd "$GAME_DIR"
for round in $(seq "$ROUNDS"); do
  for entry in "${RUNS[@]}"; do
    IFS='|' read -r name args script <<<"$entry"
    echo "bench: round $round/$ROUNDS: $name" >&2
    # shellcheck disable=SC2086
    ./shionagi-replay --backend sdl --trace state --seed 3 $args --input "$WORK/$script.txt" \
      --timing "$WORK/$name.$round.json" >/dev/null
  done
done

python3 "$BENCH_DIR/table.py" "$WORK" "$OUT" "$ROUNDS" "$CHARACTERS" "${FIGURES[@]}"
