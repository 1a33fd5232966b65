# The replay tool on the SDL backend, in a real window: every screen's short
# scripted run gives the same pictures whether repeated frames are left
# undrawn or every frame is drawn afresh, the timing report has its figures,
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
