#!/usr/bin/python3
"""Start-up benchmark: time from process start until the start screen's
window is mapped and painted, for the program and for a bare Qt window,
under a private Xvfb display. Prints the medians and their ratio.

usage: startup.py PROGRAM BARE_WINDOW [RUNS]"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402


def time_to_window(desktop, program, name):
    start = time.perf_counter()
    process = subprocess.Popen([program], env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not desktop.visible_windows(name):
            if time.perf_counter() - start > 20:
                raise RuntimeError(f"{program} showed no window")
            time.sleep(0.002)
        return time.perf_counter() - start
    finally:
        process.kill()
        process.wait()


def main():
    program, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    with Desktop(program) as desktop:
        for warm in (program, bare):  # fill the caches once
            time_to_window(desktop, warm, "Мы обучаем")
        ours, baseline = [], []
        for _ in range(runs):
            ours.append(time_to_window(desktop, program, "Мы обучаем"))
            baseline.append(time_to_window(desktop, bare, "Мы обучаем"))
    o, b = statistics.median(ours), statistics.median(baseline)
    print(f"start screen shown: median {o * 1000:.1f} ms over {runs} runs")
    print(f"bare Qt window:     median {b * 1000:.1f} ms over {runs} runs")
    print(f"ratio: {o / b:.2f}")


if __name__ == "__main__":
    main()
