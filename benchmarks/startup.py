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
    process = subprocess.Popen(program, env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
        commands = {"start screen shown": [program], "bare Qt window": [bare], "bare window with text": [bare, "--text"]}
        for command in commands.values():  # fill the caches once
            time_to_window(desktop, command, "Мы обучаем")
        times = {name: [] for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                times[name].append(time_to_window(desktop, command, "Мы обучаем"))
    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, median in medians.items():
        print(f"{name + ':':24} median {median * 1000:.1f} ms over {runs} runs")
    ours = medians["start screen shown"]
    print(f"ratio to the bare window: {ours / medians['bare Qt window']:.2f}; "
          f"to the bare window with text: {ours / medians['bare window with text']:.2f}")


if __name__ == "__main__":
    main()
