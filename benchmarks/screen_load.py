#!/usr/bin/python3
"""Screen-load benchmark: the whole load of the greeting screen (right code)
against the wrong-code screen's, from the press of the go button until the
screen is exposed, painted and drawn by the X server, under a private Xvfb
display with bare windows and under openbox. The loads are timed inside
SCREEN_LOAD, which goes the program's own way from the go button's handler;
each of its processes gives one load with cold caches (the one the user gets)
and then warm ones. Prints the medians and the ratio.

usage: screen_load.py SCREEN_LOAD [PROCESSES [WARM_RUNS]] [--display :NN]"""

import argparse
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from desktop import Desktop  # noqa: E402

SCREENS = {"right": "greeting screen (Form2)", "wrong": "wrong-code screen (Form3)"}


def loads(desktop, screen_load, code, runs):
    """The times in ms of one process's loads: the cold one first."""
    done = subprocess.run([screen_load, code, str(runs)], env=desktop.env, capture_output=True, text=True,
                          timeout=120)
    if done.returncode != 0:
        raise RuntimeError(f"{screen_load} {code}: {done.stderr.strip()}")
    return [float(line) for line in done.stdout.split()]


def measure(screen_load, processes, warm_runs, display, window_manager):
    cold = {code: [] for code in SCREENS}
    warm = {code: [] for code in SCREENS}
    with Desktop(screen_load, display=display, window_manager=window_manager) as desktop:
        for code in SCREENS:  # fill the system's caches once
            loads(desktop, screen_load, code, 1)
        for _ in range(processes):
            for code in SCREENS:
                times = loads(desktop, screen_load, code, 1 + warm_runs)
                cold[code].append(times[0])
                warm[code].extend(times[1:])
    return cold, warm


def report(title, samples):
    medians = {code: statistics.median(values) for code, values in samples.items()}
    for code, median in medians.items():
        print(f"  {title} {SCREENS[code] + ':':27} median {median:7.2f} ms over {len(samples[code])} loads")
    print(f"  {title} ratio greeting / wrong-code: {medians['right'] / medians['wrong']:.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("screen_load")
    parser.add_argument("processes", type=int, nargs="?", default=15)
    parser.add_argument("warm_runs", type=int, nargs="?", default=5)
    parser.add_argument("--display", help="the Xvfb display to start, e.g. :74 (default: the first free one)")
    args = parser.parse_args()
    for window_manager in (None, "openbox"):
        cold, warm = measure(args.screen_load, args.processes, args.warm_runs, args.display, window_manager)
        print(f"{window_manager or 'bare windows'}:")
        report("first load, fresh process:", cold)
        report("later loads, same process:", warm)


if __name__ == "__main__":
    main()
