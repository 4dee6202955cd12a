#!/usr/bin/env python3
"""Prints how much room each level leaves: the seconds left on the level's clock when the
autopilot finishes it, driving as well as it can and held to a person's limits (0.3 s late, at
most 4 input changes a second, each aim up to 5 degrees off, the keys alone) for two seeds of its
aim errors. Each column is one headless demo (the demo's tractors, levels 1 to 21), run side by
side; a level not finished shows its outcome instead.
  python3 tools/autopilot_room.py [--binary build/app/furrow] [--seeds 1 2] [--platform phone]
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PERSON = ["--autopilot-reaction", "0.3", "--autopilot-rate", "4", "--autopilot-noise", "5", "--autopilot-keys"]
LINE = re.compile(r"^Level (\d+) with ([^:]+): (\w+)(?:, (\d+) s left)?")


def demo(binary, extra):
    """The demo's outcome for each level: {level: (driver, seconds left or the outcome)}."""
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([binary, "--headless", "--demo", "--prefs", os.path.join(folder, "prefs.sqlite"),
                              "--log", os.path.join(folder, "log.txt")] + extra,
                             capture_output=True, text=True, check=False)
    levels = {}
    for line in run.stdout.splitlines():
        m = LINE.match(line)
        if m:
            left = int(m.group(4)) if m.group(3) == "LevelComplete" else m.group(3)
            levels[int(m.group(1))] = (m.group(2), left)
    if not levels:
        raise SystemExit(f"{binary} {' '.join(extra)} printed no level lines:\n{run.stdout}{run.stderr}")
    return levels


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "app", "furrow"))
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2])
    parser.add_argument("--platform", choices=["desktop", "phone"], default="desktop")
    args = parser.parse_args()
    with open(os.path.join(ROOT, "game", "state", "Levels.json")) as f:
        clocks = {entry["level"]: entry["seconds"] for entry in json.load(f)["levels"]}

    platform = ["--platform", args.platform]
    runs = [platform] + [platform + PERSON + ["--autopilot-seed", str(seed)] for seed in args.seeds]
    with concurrent.futures.ThreadPoolExecutor(len(runs)) as pool:
        results = list(pool.map(lambda extra: demo(args.binary, extra), runs))

    heads = ["level", "driven by", "clock (s)", "best (s left)"] + [f"a person, seed {s} (s left)" for s in args.seeds]
    print("| " + " | ".join(heads) + " |")
    print("|" + "---|" * len(heads))
    for level in sorted(results[0]):
        driver = results[0][level][0]
        cells = [str(level), driver, str(clocks.get(level, "?"))]
        cells += [str(result.get(level, ("", "missing"))[1]) for result in results]
        print("| " + " | ".join(cells) + " |")
    finished = [sum(isinstance(left, int) for _, left in result.values()) for result in results]
    print()
    print("finished: " + ", ".join(f"{name} {n} of {len(results[0])}"
                                   for name, n in zip(["best"] + [f"seed {s}" for s in args.seeds], finished)))


if __name__ == "__main__":
    main()
