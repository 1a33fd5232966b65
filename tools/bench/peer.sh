#!/usr/bin/env bash
# Our title against the same title drawn by a general engine, LÖVE 11
# (tools/bench/peer/main.lua: the sea, its ripple through a canvas and a
# shader, the logo, the buttons, the pointer, 60 frames a second), in one
# private Xvfb, interleaved round by round. Prints the CPU of the whole
# process per frame for each, medians of BENCH_ROUNDS (default 5) runs, and
# their ratio. Installs Debian's love package if it is missing.
# Usage: tools/bench/peer.sh GAME_DIR
set -euo pipefail

GAME_DIR="$(cd "$1" && pwd)"
ROUNDS="${BENCH_ROUNDS:-5}"
FRAMES=1200
BENCH_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$BENCH_DIR/../install-deps.sh" love
source "$BENCH_DIR/../../tests/window/lib/common.bash"
start_xvfb 1920x1080
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
echo "1 move 320 400" >"$WORK/rest.txt"

cd "$GAME_DIR"
for round in $(seq "$ROUNDS"); do
  echo "peer: round $round/$ROUNDS" >&2
  ./shionagi-replay --backend sdl --seed 3 --scene 0 --frames "$FRAMES" --input "$WORK/rest.txt" \
    --timing "$WORK/game.$round.json" >/dev/null
  # The peer leaves its first 60 frames (loading) out of its figures.
  PEER_DATA="$GAME_DIR" PEER_FRAMES=$((FRAMES + 60)) love "$BENCH_DIR/peer" >"$WORK/peer.$round.txt"
done

python3 - "$WORK" "$ROUNDS" "$(getconf CLK_TCK)" <<'PY'
import json, re, statistics, sys
work, rounds, tck = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
game, peer = [], []
for r in range(1, rounds + 1):
    run = json.load(open(f"{work}/game.{r}.json"))["run"]
    game.append((run["cpuMsPerFrame"], run["frames"] / run["wallSeconds"]))
    m = re.search(r"frames (\d+) wall ([\d.]+) cpuTicks (\d+)", open(f"{work}/peer.{r}.txt").read())
    frames, wall, ticks = int(m[1]), float(m[2]), int(m[3])
    peer.append((1000.0 * ticks / tck / frames, frames / wall))
ratios = [g[0] / p[0] for g, p in zip(game, peer)]
med = lambda xs: statistics.median(xs)
print(f"title, CPU ms per frame (fps): game {med([g[0] for g in game]):.2f} ({med([g[1] for g in game]):.1f})"
      f"  peer {med([p[0] for p in peer]):.2f} ({med([p[1] for p in peer]):.1f})")
print(f"game / peer per round: {' '.join(f'{r:.2f}' for r in ratios)}; median {med(ratios):.2f}")
PY
