#!/usr/bin/env python3
"""Frame times of whole programs, each measured the same way and in turns (A B A B ...).

Every program runs under its own Xvfb of the size asked (pinned to the same cores, so a peer game
that goes full screen gets that size), with Mesa's heads-up display logging the time of every
frame (GALLIUM_HUD=frametime, GALLIUM_HUD_DUMP_DIR); a run's figure is over the frames of its last
--seconds seconds, after what it draws has settled. Programs:

  furrow  level 8 played by the autopilot (build/app/furrow), at full scale or --adaptive
  floor   a bare SDL2 and OpenGL frame: clear, one full-screen textured quad, swap
          (build/bench/bench_FrameFloor)
  peer    Extreme Tux Racer (Debian's extremetuxracer) racing Bunny Hill, its frame rate unlimited
  base    level 8 as furrow plays it, by another build of the game (--base), to time a change

Modes:
  frames.py compare [--size WxH] [--adaptive] [PROGRAM ...]   medians, p95 and ratios to furrow
  frames.py fit                                               furrow and floor at 640x360,
                                                              1280x720 and 1920x1080: fixed cost
                                                              and cost per megapixel
Pin with --cpus (default 12-14); llvmpipe starts one thread for each processor it may use.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PEER_OPTIONS = Path(os.path.expanduser("~")) / ".etr" / "options.txt"
# Full screen at the desktop's size, no frame rate limit: the peer draws as fast as it can.
PEER_CONFIG = "[fullscreen] 1\n[res_type] 0\n[framerate] 0\n"
LEVEL_SCRIPT = """set int Level 8
set int Vehicle 1
scene Level8
frames 2
autopilot on
seconds {seconds}
"""


class Display:
    """An Xvfb of one size on a free display number, pinned to the benchmark's processors."""

    def __init__(self, size, cpus):
        self.size = size
        for number in range(140, 200):
            if not Path(f"/tmp/.X11-unix/X{number}").exists() and not Path(f"/tmp/.X{number}-lock").exists():
                break
        self.name = f":{number}"
        self.process = subprocess.Popen(
            ["taskset", "-c", cpus, "Xvfb", self.name, "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                return
            time.sleep(0.05)
        raise RuntimeError(f"Xvfb {self.name} did not start")

    def close(self):
        self.process.terminate()
        self.process.wait()


def last_seconds(frames, seconds):
    """The frames of the last `seconds` seconds of a run."""
    total, kept = 0.0, []
    for ms in reversed(frames):
        if total >= seconds * 1000.0:
            break
        kept.append(ms)
        total += ms
    return kept


def percentile95(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, len(ordered) * 95 // 100)]


class Runner:
    def __init__(self, args, folder):
        self.args = args
        self.folder = folder
        self.runs = 0

    def command(self, program, size):
        w, h = size
        seconds = self.args.seconds
        if program in ("furrow", "base"):
            game = self.args.furrow if program == "furrow" else self.args.base
            script = self.folder / "level8.furrow"
            script.write_text(LEVEL_SCRIPT.format(seconds=seconds + self.args.settle))
            scale = [] if self.args.adaptive else ["--render-scale", "1"]
            prefs = self.folder / f"prefs-{self.runs}.sqlite"
            return [str(game), "--prefs", str(prefs), "--scene", "Level8", "--size", f"{w}x{h}",
                    "--script", str(script)] + scale, None
        if program == "floor":
            return [str(self.args.floor), str(w), str(h), str(seconds + self.args.settle)], None
        if program == "peer":
            return ["/usr/games/etr"], seconds + self.args.settle
        raise ValueError(program)

    def finish(self, process, dump):
        """Waits for `process` and keeps its processor time a frame (ms) and its peak memory (MB)."""
        _, _, usage = os.wait4(process.pid, 0)
        process.returncode = 0
        self.cpu = 1000.0 * (usage.ru_utime + usage.ru_stime) / max(1, len(self.frames(dump)))
        self.memory = usage.ru_maxrss / 1024.0

    def run(self, program, display):
        """One run of `program` on `display`: the frame times (ms) of its last seconds."""
        self.runs += 1
        dump = self.folder / f"hud-{self.runs}"
        dump.mkdir()
        env = dict(os.environ, DISPLAY=display.name, GALLIUM_HUD="frametime", GALLIUM_HUD_DUMP_DIR=str(dump),
                   GALLIUM_HUD_PERIOD="0", GALLIUM_HUD_VISIBLE="false")
        command, race = self.command(program, display.size)
        process = subprocess.Popen(["taskset", "-c", self.args.cpus] + command, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if race is None:
            self.finish(process, dump)
            return last_seconds(self.frames(dump), self.args.seconds)
        try:
            menu = self.race(display, env, dump, race)
        finally:
            process.terminate()
            self.finish(process, dump)
        frames = last_seconds(self.frames(dump), self.args.seconds)
        # The race draws a whole mountain; a run whose clicks missed is still in the menus.
        if statistics.median(frames) < 2.0 * menu:
            raise RuntimeError("the peer did not reach its race")
        return frames

    def run_tried(self, program, display, tries=3):
        """A run of `program`, tried again when its menus were not yet ready for the clicks."""
        for _ in range(tries):
            try:
                return self.run(program, display)
            except RuntimeError as e:
                print(f"  {program}: {e}; trying again", flush=True)
        raise RuntimeError(f"{program} failed {tries} times")

    @staticmethod
    def frames(dump):
        path = dump / "frametime_(ms)"
        return [float(line) for line in path.read_text().split()] if path.exists() else []

    def race(self, display, env, dump, seconds):
        """Through the peer's menus to Bunny Hill (its first course), then races: the menus' median frame."""
        w, h = display.size
        for _ in range(600):  # the menus are up once frames flow
            if len(self.frames(dump)) > 100:
                break
            time.sleep(0.1)
        time.sleep(1.0)
        for x, y in ((0.5, 0.643), (0.5, 0.489), (0.607, 0.875)):  # Enter, Practice, Race!
            subprocess.run(["xdotool", "mousemove", str(int(x * w)), str(int(y * h)), "click", "1"], env=env, check=True)
            time.sleep(2.0)
        menu = statistics.median(self.frames(dump)[50:])
        subprocess.run(["xdotool", "mousemove", str(w - 10), "10"], env=env, check=True)
        time.sleep(seconds)
        return menu


def load():
    return os.getloadavg()[0]


def compare(runner, programs, size, rounds):
    display = Display(size, runner.args.cpus)
    try:
        medians = {p: [] for p in programs}
        p95s = {p: [] for p in programs}
        cpus = {p: [] for p in programs}
        memories = {p: [] for p in programs}
        ratios = {p: [] for p in programs[1:]}
        loads = []
        for r in range(rounds):
            loads.append(load())
            round_medians = {}
            for p in programs:
                frames = runner.run_tried(p, display)
                round_medians[p] = statistics.median(frames)
                medians[p].append(round_medians[p])
                p95s[p].append(percentile95(frames))
                cpus[p].append(runner.cpu)
                memories[p].append(runner.memory)
            for p in programs[1:]:
                ratios[p].append(round_medians[programs[0]] / round_medians[p])
            print(f"round {r + 1}: " + "  ".join(f"{p} {round_medians[p]:.2f} ms" for p in programs) +
                  f"  load {loads[-1]:.1f}", flush=True)
    finally:
        display.close()
    print(f"{size[0]}x{size[1]}, {rounds} rounds in turns, cpus {runner.args.cpus}, load {min(loads):.1f}-{max(loads):.1f}")
    for p in programs:
        print(f"  {p:7s} median {statistics.median(medians[p]):7.2f} ms ({', '.join(f'{m:.2f}' for m in medians[p])})"
              f"  p95 {statistics.median(p95s[p]):7.2f} ms  cpu a frame {statistics.median(cpus[p]):6.2f} ms"
              f"  peak memory {statistics.median(memories[p]):6.1f} MB")
    for p in programs[1:]:
        print(f"  {programs[0]} / {p}: {statistics.median(ratios[p]):.2f}x ({', '.join(f'{x:.2f}' for x in ratios[p])})")
    return medians


def fit(runner, rounds):
    sizes = [(640, 360), (1280, 720), (1920, 1080)]
    points = {"furrow": [], "floor": []}
    for size in sizes:
        medians = compare(runner, ["furrow", "floor"], size, rounds)
        for p in points:
            points[p].append((size[0] * size[1] / 1e6, statistics.median(medians[p])))
    print("least-squares fit over the three sizes: ms = fixed + per megapixel x megapixels")
    for p, xy in points.items():
        n = len(xy)
        mx, my = sum(x for x, _ in xy) / n, sum(y for _, y in xy) / n
        slope = sum((x - mx) * (y - my) for x, y in xy) / sum((x - mx) ** 2 for x, _ in xy)
        print(f"  {p:7s} fixed {my - slope * mx:6.2f} ms  per megapixel {slope:6.2f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["compare", "fit"])
    parser.add_argument("programs", nargs="*", default=["furrow", "peer", "floor"])
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--adaptive", action="store_true", help="furrow's render scale adapts (else full scale)")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=15.0, help="seconds of frames kept from each run")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds run before those")
    parser.add_argument("--cpus", default="12-14")
    parser.add_argument("--furrow", type=Path, default=ROOT / "build/app/furrow")
    parser.add_argument("--base", type=Path, help="the other build of the game, for the program base")
    parser.add_argument("--floor", type=Path, default=ROOT / "build/bench/bench_FrameFloor")
    args = parser.parse_args()
    size = tuple(int(v) for v in args.size.split("x"))
    saved = PEER_OPTIONS.read_text() if PEER_OPTIONS.exists() else None
    if "peer" in args.programs:
        PEER_OPTIONS.parent.mkdir(exist_ok=True)
        PEER_OPTIONS.write_text(PEER_CONFIG)
    folder = Path(tempfile.mkdtemp(prefix="furrow-frames-"))
    try:
        runner = Runner(args, folder)
        if args.mode == "fit":
            fit(runner, args.rounds)
        else:
            compare(runner, args.programs, size, args.rounds)
    finally:
        shutil.rmtree(folder)
        if "peer" in args.programs:
            if saved is None:
                PEER_OPTIONS.unlink()
            else:
                PEER_OPTIONS.write_text(saved)
    return 0


if __name__ == "__main__":
    sys.exit(main())
