"""Medians of the bench rounds: a table on stdout and the figures as JSON."""
import json
import statistics
import sys

work, out, rounds, names = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]


def load(name, r):
    with open(f"{work}/{name}.{r}.json") as f:
        return json.load(f)


def figures(run):
    wall = run["wallSeconds"] or 1e-9
    intervals = run["intervals"] or 1
    return {
        "fps": run["frames"] / wall,
        "cpuPercent": 100.0 * run["cpuSeconds"] / wall,
        "cpuMsPerFrame": run["cpuMsPerFrame"],
        "presentedFrames": run["presentedFrames"],
        "medianMs": run["presentIntervalMs"]["median"],
        "p99Ms": run["presentIntervalMs"]["p99"],
        "maxMs": run["presentIntervalMs"]["max"],
        "latePercent": 100.0 * run["intervalsOver20ms"] / intervals,
        "lateIntervals": run["intervalsOver20ms"],
        "intervals": run["intervals"],
    }


result = {"rounds": rounds, "screens": {}}
for name in names:
    runs = [load(name, r) for r in range(1, rounds + 1)]
    per = [figures(r["run"]) for r in runs]
    med = {k: statistics.median(p[k] for p in per) for k in per[0]}
    med["cpuPercentRuns"] = [round(p["cpuPercent"], 1) for p in per]
    med["peakResidentKiB"] = statistics.median(r["peakResidentKiB"] for r in runs)
    med["startMs"] = statistics.median(r["startMs"] for r in runs)
    result["screens"][name] = med

floor = result["screens"]["empty"]["cpuPercent"] or 1e-9
for name, med in result["screens"].items():
    med["cpuRatioToEmpty"] = med["cpuPercent"] / floor

with open(out, "w") as f:
    json.dump(result, f, indent=2)

head = ("screen", "fps", "CPU %", "x empty", "ms/frame", "presented", "median", "p99", "max",
        "late %", "late/all", "start ms", "CPU % of each round")
print(f"{head[0]:<10}" + "".join(f"{h:>10}" for h in head[1:-1]) + f"  {head[-1]}")
for name, m in result["screens"].items():
    print(f"{name:<10}{m['fps']:>10.1f}{m['cpuPercent']:>10.1f}{m['cpuRatioToEmpty']:>10.2f}"
          f"{m['cpuMsPerFrame']:>10.2f}{m['presentedFrames']:>10.0f}{m['medianMs']:>10.1f}"
          f"{m['p99Ms']:>10.1f}{m['maxMs']:>10.1f}{m['latePercent']:>10.2f}"
          f"{m['lateIntervals']:>5.0f}/{m['intervals']:<4.0f}{m['startMs']:>10.0f}"
          f"  {m['cpuPercentRuns']}")
print(f"\n{rounds} rounds each, medians; written to {out}")
# A still screen presents only when something changes, so it has few
# intervals (its first frames, usually): a percentage of two says little.
print("late: presented frames more than 20 ms after the one before (only frames that follow")
print("a presented frame count)")
