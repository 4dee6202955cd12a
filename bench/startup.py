#!/usr/bin/env python3
"""Start-up and memory of the game against the bare program, in turns (A B A B ...).

Each round starts, on one Xvfb pinned to the benchmark's cores:
  furrow  the game at 1280x720 to the splash's first frame, shown, then exits (a script of
          "frames 1"; build/app/furrow with a fresh store)
  floor   the least a program does to show a frame as the game does: the same window and
          context, one shader, one frame (build/bench/bench_StartupFloor)
and times each as a whole process, with its peak memory. It prints the medians and furrow's
ratios to the floor.

  startup.py [--rounds N] [--cpus 12-14]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from frames import Display, load

ROOT = Path(__file__).resolve().parent.parent


def timed(command, env):
    """Wall time (ms) and peak memory (MB) of one run of `command`."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    took = 1000.0 * (time.perf_counter() - start)
    process.returncode = 0
    if status != 0:
        raise RuntimeError(f"{command[2]} ended with status {status}")
    return took, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--cpus", default="12-14")
    parser.add_argument("--furrow", type=Path, default=ROOT / "build/app/furrow")
    parser.add_argument("--floor", type=Path, default=ROOT / "build/bench/bench_StartupFloor")
    args = parser.parse_args()
    folder = Path(tempfile.mkdtemp(prefix="furrow-startup-"))
    script = folder / "first.furrow"
    script.write_text("frames 1\n")
    display = Display((1280, 720), args.cpus)
    env = dict(os.environ, DISPLAY=display.name)
    times = {"furrow": [], "floor": []}
    memories = {"furrow": [], "floor": []}
    loads = []
    try:
        for r in range(args.rounds):
            loads.append(load())
            prefs = folder / f"prefs-{r}.sqlite"
            commands = {"furrow": [str(args.furrow), "--prefs", str(prefs), "--size", "1280x720", "--script", str(script)],
                        "floor": [str(args.floor)]}
            for p, command in commands.items():
                took, memory = timed(["taskset", "-c", args.cpus] + command, env)
                times[p].append(took)
                memories[p].append(memory)
            print(f"round {r + 1}: furrow {times['furrow'][-1]:.0f} ms  floor {times['floor'][-1]:.0f} ms"
                  f"  load {loads[-1]:.1f}", flush=True)
    finally:
        display.close()
    print(f"start-up to the first frame, {args.rounds} rounds in turns, cpus {args.cpus}, "
          f"load {min(loads):.1f}-{max(loads):.1f}")
    for p in times:
        print(f"  {p:7s} median {statistics.median(times[p]):6.0f} ms  peak memory {statistics.median(memories[p]):6.1f} MB")
    ratios = [f / b for f, b in zip(times["furrow"], times["floor"])]
    print(f"  furrow / floor: start-up {statistics.median(ratios):.2f}x ({', '.join(f'{x:.2f}' for x in ratios)}), "
          f"peak memory {statistics.median(memories['furrow']) / statistics.median(memories['floor']):.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
