#!/usr/bin/env bash
# Frame timing of a fixed set of screens on the real SDL backend, in a private
# Xvfb: each run's figures come from `shionagi-replay --backend sdl --timing`.
# Every screen is run BENCH_ROUNDS times (default 3), interleaved, and the
# table shows medians. Usage: tools/bench/run.sh GAME_DIR OUT_JSON
set -euo pipefail

GAME_DIR="$(cd "$1" && pwd)"
OUT="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
ROUNDS="${BENCH_ROUNDS:-3}"
BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# A private Xvfb, WORK and the clean-up on every exit path, as the window tests have them.
source "$BENCH_DIR/../../tests/window/lib/common.bash"
start_xvfb 1024x768
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# A click every 3 seconds (180 frames), from frame $1 to frame $2.
clicks() {
  local f
  echo "1 move 320 400"
  for f in $(seq "$1" 180 "$2"); do
    echo "$f down L"
    echo "$((f + 2)) up L"
  done
}
# A drag across the board every 4 seconds: press on an orb, sweep right and
# down through its neighbours, let go; the board bursts and falls between.
drags() {
  local f x
  for f in $(seq 60 240 "$1"); do
    echo "$f move 55 175"
    echo "$((f + 1)) down L"
    for x in 1 2 3 4 5 6 7 8; do
      echo "$((f + 1 + x * 3)) move $((55 + x * 25)) $((175 + x * 12))"
    done
    echo "$((f + 30)) up L"
  done
}

clicks 180 1200 >"$WORK/story.txt"
drags 1200 >"$WORK/battle.txt"
: >"$WORK/none.txt"
echo "1 move 600 20" >"$WORK/rest.txt"

# name | arguments | script
SET=(
  "empty|--empty --frames 600|none"
  "title|--scene 0 --frames 1200|rest"
  "controls|--scene 6 --frames 600|rest"
  "character|--scene 1 --frames 600|rest"
  "story|--scene 2 --character 0 --frames 1200|story"
  "battle-rest|--scene 8 --character 0 --frames 600|rest"
  "battle|--scene 8 --character 0 --frames 1200|battle"
  "result|--scene 11 --character 0 --score 12000 --frames 600|rest"
)

cd "$GAME_DIR"
for round in $(seq "$ROUNDS"); do
  for entry in "${SET[@]}"; do
    IFS='|' read -r name args script <<<"$entry"
    echo "bench: round $round/$ROUNDS: $name" >&2
    # shellcheck disable=SC2086
    ./shionagi-replay --backend sdl --trace state --seed 3 $args --input "$WORK/$script.txt" \
      --timing "$WORK/$name.$round.json" >/dev/null
  done
done

python3 "$BENCH_DIR/table.py" "$WORK" "$OUT" "$ROUNDS" "${SET[@]%%|*}"
