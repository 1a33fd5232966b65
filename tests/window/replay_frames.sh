# The replay tool on the SDL backend, in a real window: every screen's short
# scripted run, and the route into a played battle, give the same pictures
# whether repeated frames are left undrawn and changed ones drawn only where
# they changed, or every frame is drawn afresh, the timing report has its figures,
# and the options that need the recording backend say so.
GAME_DIR="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.bash"

start_xvfb 1024x768
export SDL_AUDIODRIVER=dummy
cd "$GAME_DIR"

SHOTS=""
for f in $(seq 10 10 240); do SHOTS="$SHOTS $f"; done

# A click every second and a drag across the board, enough to move every screen.
{
  echo "1 move 600 20"
  for f in 60 120 180; do echo "$f down L"; echo "$((f + 2)) up L"; done
  echo "200 move 55 175"; echo "201 down L"
  for x in 1 2 3 4 5 6; do echo "$((201 + x * 3)) move $((55 + x * 25)) $((175 + x * 12))"; done
  echo "225 up L"
} >"$WORK/script.txt"

run() {  # name, output dir, extra options...
  local name="$1" out="$2" args=() f
  shift 2
  mkdir -p "$out"
  for f in $SHOTS; do args+=(--shot "$f:$out/$f.png"); done
  ./shionagi-replay --backend sdl --uncapped --frames 240 --seed 5 --input "$WORK/script.txt" \
    "${args[@]}" "$@" >"$out/state.jsonl" 2>"$out/err.txt" ||
    fail "$name: the replay tool failed: $(cat "$out/err.txt")"
}

# name | start options
for entry in "title|--scene 0" "character|--scene 1" "controls|--scene 6" \
  "story|--scene 2 --character 1" "battle|--scene 8 --character 2" \
  "result|--scene 11 --character 0 --score 9000"; do
  IFS='|' read -r name opts <<<"$entry"
  # shellcheck disable=SC2086
  run "$name" "$WORK/$name.skip" $opts
  # shellcheck disable=SC2086
  run "$name" "$WORK/$name.full" $opts --full-redraw
  cmp -s "$WORK/$name.skip/state.jsonl" "$WORK/$name.full/state.jsonl" ||
    fail "$name: the two runs went differently"
  for f in $SHOTS; do
    [ -s "$WORK/$name.skip/$f.png" ] || fail "$name: no picture for frame $f"
    d="$(compare -metric AE "$WORK/$name.skip/$f.png" "$WORK/$name.full/$f.png" null: 2>&1 || true)"
    [ "$d" = "0" ] || fail "$name: frame $f differs in $d pixels from a full redraw"
  done
done

# The route a player takes into a battle, where every screen is drawn at the
# blend the title's fade leaves and most frames change only a little: the
# title, single play, the Octopus, its prologue clicked through, two drags.
# Shots of the story, the battle's countdown, drags, bursts and falls, and of
# the board at rest with the pointer moving over it.
{
  echo "1 move 600 20"
  echo "100 move 160 360"; echo "101 down L"; echo "103 up L"
  echo "260 move 174 380"; echo "300 down L"; echo "302 up L"
  for f in $(seq 340 40 740); do echo "$f down L"; echo "$((f + 2)) up L"; done
  for f in 960 1200; do
    echo "$f move 55 175"; echo "$((f + 1)) down L"
    for x in 1 2 3 4 5 6 7 8; do echo "$((f + 1 + x * 3)) move $((55 + x * 25)) $((175 + x * 12))"; done
    echo "$((f + 30)) up L"
  done
  for f in $(seq 1400 7 1500); do echo "$f move $((f - 1300)) $((f - 1200))"; done
} >"$WORK/route.txt"
ROUTE_SHOTS="300 305 345 400 742 745 790 800 900 940"
for f in $(seq 962 4 1000) $(seq 1010 20 1190) $(seq 1202 6 1260) $(seq 1400 9 1500); do
  ROUTE_SHOTS="$ROUTE_SHOTS $f"
done
for mode in skip full; do
  args=()
  for f in $ROUTE_SHOTS; do args+=(--shot "$f:$WORK/route.$mode.$f.png"); done
  [ "$mode" = skip ] || args+=(--full-redraw)
  ./shionagi-replay --backend sdl --uncapped --frames 1500 --seed 5 --input "$WORK/route.txt" \
    "${args[@]}" >"$WORK/route.$mode.jsonl" 2>"$WORK/route.err" ||
    fail "route: the replay tool failed: $(cat "$WORK/route.err")"
done
cmp -s "$WORK/route.skip.jsonl" "$WORK/route.full.jsonl" || fail "route: the two runs went differently"
python3 - "$WORK/route.skip.jsonl" <<'PY' || fail "route: the script no longer leads into a played battle"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
scenes = [l["scene"] for l in lines]
assert scenes[0] == 0 and 1 in scenes and 2 in scenes and scenes[-1] == 8, sorted(set(scenes))
assert lines[-1]["movesUsed"] == 2, lines[-1]
PY
for f in $ROUTE_SHOTS; do
  d="$(compare -metric AE "$WORK/route.skip.$f.png" "$WORK/route.full.$f.png" null: 2>&1 || true)"
  [ "$d" = "0" ] || fail "route: frame $f differs in $d pixels from a full redraw"
done

# The timing report: the whole run and each scene visited.
./shionagi-replay --backend sdl --frames 90 --scene 11 --character 0 --timing "$WORK/t.json" \
  >/dev/null 2>"$WORK/err.txt" || fail "timing run failed: $(cat "$WORK/err.txt")"
python3 - "$WORK/t.json" <<'PY' || fail "timing report: $(cat "$WORK/t.json")"
import json, sys
t = json.load(open(sys.argv[1]))
run, scene = t["run"], t["scenes"]["11"]
assert run["frames"] == 90 and scene["frames"] == 90, t
# A still result screen is presented once or twice, not 90 times.
assert 1 <= scene["presentedFrames"] < 10, scene
assert run["wallSeconds"] > 1.2, run  # paced: 90 frames take 1.5 s
for key in ("cpuSeconds", "cpuMsPerFrame", "intervalsOver20ms"):
    assert key in run, key
assert set(run["presentIntervalMs"]) == {"median", "p99", "max"}, run
# The first frame comes before the 90 frames' 1.5 s, not after them.
assert t["peakResidentKiB"] > 0 and 0 < t["startMs"] < run["wallSeconds"] * 1000 - 1000, t
PY

# Draw traces need the recording backend; a bad shot is refused.
for bad in "--trace draws" "--trace all" "--shot 5" "--shot x:/tmp/a.png"; do
  # shellcheck disable=SC2086
  rc=0
  ./shionagi-replay --backend sdl --frames 2 $bad >/dev/null 2>"$WORK/err.txt" || rc=$?
  [ "$rc" = 2 ] || fail "--backend sdl $bad: exit $rc, not 2"
done
grep -q "recording" <(./shionagi-replay --backend sdl --trace draws 2>&1 || true) ||
  fail "--trace draws on sdl does not say why"

echo "PASS: replay frames"
