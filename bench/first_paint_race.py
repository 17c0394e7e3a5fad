#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first painted window and the peak resident memory then,
for the program and the bare window, run alternately on the display of the
environment (scripts/bench.sh runs it under Xvfb).

Each run is timed from just before the process is spawned until its line
"painted hwm_kb=N" arrives (platform/FirstPaint.h); the program ends itself
then. Prints the median of each and their ratios as key=value lines."""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv, cwd, env):
    start = time.monotonic_ns()
    proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = proc.stdout.readline()
    painted = time.monotonic_ns()
    rest = proc.stdout.read()
    code = proc.wait()
    if not line.startswith(b"painted hwm_kb=") or code != 0:
        sys.exit(f"{argv[0]}: no first paint reported (status {code}): {line + rest!r}")
    return (painted - start) / 1e6, int(line.split(b"=")[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--bank", required=True, help="the bundled bank the program is started with")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()

    env = dict(os.environ, VELOMARK_FIRST_PAINT="quit")
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as empty:
        # The learner's data folder as the command velomark uses it: the
        # learner's bank there, the bundled one named on the command line.
        shutil.copyfile(args.bank, os.path.join(data, "drv2013.db"))
        program = ([args.program, "--bundled-bank", args.bank], data)
        bare = ([args.bare], empty)
        # One run of each first, not counted: files read once are in the
        # system's cache for every counted run alike.
        for argv, cwd in (program, bare):
            run_once(argv, cwd, env)
        times = {"program": [], "bare": []}
        peaks = {"program": [], "bare": []}
        for _ in range(args.runs):
            for name, (argv, cwd) in (("program", program), ("bare", bare)):
                ms, kb = run_once(argv, cwd, env)
                times[name].append(ms)
                peaks[name].append(kb)
    for name in ("program", "bare"):
        print(f"startup_{name}_ms={statistics.median(times[name]):.1f}")
        print(f"peak_{name}_mb={statistics.median(peaks[name]) / 1024:.1f}")
    print(f"startup_ratio={statistics.median(times['program']) / statistics.median(times['bare']):.2f}")
    print(f"peak_ratio={statistics.median(peaks['program']) / statistics.median(peaks['bare']):.2f}")
    print(f"runs={args.runs}")


if __name__ == "__main__":
    main()
