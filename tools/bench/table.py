"""Medians of the bench rounds: a table on stdout and the figures as JSON.

Arguments: WORK OUT ROUNDS CHARACTERS FIGURE..., each figure "name|run|span",
span being "run" (the whole run) or the id of a scene the run went through."""
import json
import statistics
import sys

work, out, rounds, characters = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
figure_specs = [spec.split("|") for spec in sys.argv[5:]]


def load(run, r):
    with open(f"{work}/{run}.{r}.json") as f:
        return json.load(f)


def span(report, run, which):
    if which == "run":
        return report["run"]
    if which not in report["scenes"]:
        sys.exit(f"bench: {run} never reached scene {which}: the route no longer leads there")
    return report["scenes"][which]


def figures(s):
    wall = s["wallSeconds"] or 1e-9
    intervals = s["intervals"] or 1
    return {
        "fps": s["frames"] / wall,
        "cpuPercent": 100.0 * s["cpuSeconds"] / wall,
        "cpuMsPerFrame": s["cpuMsPerFrame"],
        "presentedFrames": s["presentedFrames"],
        "medianMs": s["presentIntervalMs"]["median"],
        "p99Ms": s["presentIntervalMs"]["p99"],
        "maxMs": s["presentIntervalMs"]["max"],
        "latePercent": 100.0 * s["intervalsOver20ms"] / intervals,
        "lateIntervals": s["intervalsOver20ms"],
        "intervals": s["intervals"],
    }


result = {"rounds": rounds, "characters": characters.split(), "screens": {}}
for name, run, which in figure_specs:
    reports = [load(run, r) for r in range(1, rounds + 1)]
    per = [figures(span(rep, run, which)) for rep in reports]
    med = {k: statistics.median(p[k] for p in per) for k in per[0]}
    med["cpuPercentRuns"] = [round(p["cpuPercent"], 1) for p in per]
    med["run"] = run
    # The peak of the whole run: for a screen on the route, of the route so far and after.
    med["peakResidentKiB"] = statistics.median(rep["peakResidentKiB"] for rep in reports)
    med["startMs"] = statistics.median(rep["startMs"] for rep in reports)
    result["screens"][name] = med

# Full-screen figures (fs-*) against the empty frame at their size.
for name, med in result["screens"].items():
    empty = result["screens"]["fs-empty" if name.startswith("fs-") else "empty"]
    med["cpuRatioToEmpty"] = med["cpuPercent"] / (empty["cpuPercent"] or 1e-9)
    med["msRatioToEmpty"] = med["cpuMsPerFrame"] / (empty["cpuMsPerFrame"] or 1e-9)

with open(out, "w") as f:
    json.dump(result, f, indent=2)

head = ("screen", "fps", "CPU %", "x empty", "ms/frame", "presented", "median", "p99", "max",
        "late %", "late/all", "peak MB", "CPU % of each round")
print(f"{head[0]:<13}" + "".join(f"{h:>10}" for h in head[1:-1]) + f"  {head[-1]}")
for name, m in result["screens"].items():
    print(f"{name:<13}{m['fps']:>10.1f}{m['cpuPercent']:>10.1f}{m['cpuRatioToEmpty']:>10.2f}"
          f"{m['cpuMsPerFrame']:>10.2f}{m['presentedFrames']:>10.0f}{m['medianMs']:>10.1f}"
          f"{m['p99Ms']:>10.1f}{m['maxMs']:>10.1f}{m['latePercent']:>10.2f}"
          f"{m['lateIntervals']:>5.0f}/{m['intervals']:<4.0f}"
          f"{m['peakResidentKiB'] / 1024:>10.1f}  {m['cpuPercentRuns']}")
print(f"\n{rounds} rounds each, medians; written to {out}")
print(f"choose, story, battle-rest, battle and result: on the route of character {characters}"
      " (title, single play, the character, its prologue, the first battle, its result);")
print("peak MB there is the whole route's (battle-rest: the route left at rest in the battle)")
print("fs-*: full screen on a 1920 x 1080 display (drawn at 1440 x 1080), character "
      f"{characters.split()[0]}'s route; x empty against fs-empty")
# A still screen presents only when something changes, so it has few
# intervals (its first frames, usually): a percentage of two says little.
print("late: presented frames more than 20 ms after the one before (only frames that follow")
print("a presented frame count)")
