#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velomark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How close the program comes to the bare cost of its work, as ratios
# measured side by side in one run:
#   - showing every question (BM_ShowQuestion) against the bare work of the
#     same rows (BM_BareCost: open, query, close, decode the picture);
#   - starting a mock exam against one ShowQuestion;
#   - answering (bank write, history, marks) against the bank write alone;
#   - start-up to the first painted window, and the peak resident memory
#     then, against a bare Qt Widgets window of the same size with one
#     Chinese label, run alternately under one Xvfb;
#   - the resident memory a second walk through all questions adds.
# The benchmarks' repetitions are interleaved at random and their medians
# compared. Builds what it needs in build-bench/ (RelWithDebInfo).
# BENCH_REPS (default 15) sets the repetitions, BENCH_RUNS (default 15) the
# start-ups of each program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
reps="${BENCH_REPS:-15}"
runs="${BENCH_RUNS:-15}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELOMARK_TESTS=OFF -DVELOMARK_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target velomark velomark_bench statistics_bench bare_window walk_memory bank >/dev/null

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

export QT_QPA_PLATFORM=offscreen
bench_args=(--benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 --benchmark_format=json)
"$build/bench/velomark_bench" --benchmark_filter='^BM_(BareCost|ShowQuestion|StartMockExam)$' "${bench_args[@]}" \
  >"$out/show.json" 2>/dev/null
"$build/bench/statistics_bench" --benchmark_filter='^BM_(AnswerWithHistory/1|StoreAnswer)$' "${bench_args[@]}" \
  >"$out/answer.json" 2>/dev/null
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  python3 '$root/bench/first_paint_race.py' --program '$build/src/app/velomark' --bare '$build/bench/bare_window' \
    --bank '$build/bank/drv2013.db' --runs $runs >'$out/startup.txt'
  '$build/bench/walk_memory' >'$out/walk.txt' 2>/dev/null"
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$out" "$load_before" "$load_after" "$reps" <<'PY'
import json, platform, re, subprocess, sys

out, load_before, load_after, reps = sys.argv[1:]

def medians(path):
    found = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        found[b["run_name"]] = (b["real_time"] * scale, b["cpu_time"] * scale)  # ms
    return found

def keys(path):
    return dict(re.findall(r"(\w+)=([\d.]+)", open(path).read()))

show = medians(f"{out}/show.json")
answer = medians(f"{out}/answer.json")
start = keys(f"{out}/startup.txt")
walk = keys(f"{out}/walk.txt")

cpu = "unknown processor"
for line in open("/proc/cpuinfo"):
    if line.startswith("model name"):
        cpu = line.split(":", 1)[1].strip()
        break
cores = subprocess.run(["nproc"], capture_output=True, text=True).stdout.strip()
mem_gb = int(open("/proc/meminfo").readline().split()[1]) / 1024 / 1024
os_name = "Linux"
try:
    os_name = dict(l.rstrip().split("=", 1) for l in open("/etc/os-release") if "=" in l)["PRETTY_NAME"].strip('"')
except (OSError, KeyError):
    pass
qt = subprocess.run(["qtpaths6", "--qt-version"], capture_output=True, text=True).stdout.strip() or "6"

bare, showq, exam = show["BM_BareCost"], show["BM_ShowQuestion"], show["BM_StartMockExam"]
one_show = tuple(t / 902 for t in showq)
ans, write = answer["BM_AnswerWithHistory/1"], answer["BM_StoreAnswer"]
walk_mb = (int(walk["walk2_kb"]) - int(walk["walk1_kb"])) / 1024

rows = [
    ("ShowQuestion / bare cost of the same rows (902 questions)",
     f"{showq[0]:.0f} ms / {bare[0]:.0f} ms", showq[0] / bare[0], showq[1] / bare[1], 1.15),
    ("start-up to the first painted window / bare window",
     f"{float(start['startup_program_ms']):.0f} ms / {float(start['startup_bare_ms']):.0f} ms",
     float(start["startup_ratio"]), None, 1.25),
    ("peak resident memory at first show / bare window",
     f"{float(start['peak_program_mb']):.1f} MB / {float(start['peak_bare_mb']):.1f} MB",
     float(start["peak_ratio"]), None, 1.30),
    ("starting a mock exam / one ShowQuestion",
     f"{exam[0]:.2f} ms / {one_show[0]:.2f} ms", exam[0] / one_show[0], exam[1] / one_show[1], 2.0),
    ("answering (bank write, history, marks) / the bank write alone",
     f"{ans[0]:.2f} ms / {write[0]:.2f} ms", ans[0] / write[0], ans[1] / write[1], 1.5),
]
print(f"Machine: {cpu}, {cores} cores, {mem_gb:.0f} GB, {os_name}, Qt {qt}, RelWithDebInfo")
print(f"Load average (1, 5, 15 min): {load_before} before, {load_after} after")
print(f"Benchmarks: medians of {reps} interleaved repetitions (wall time; CPU time beside it); "
      f"start-up: medians of {start['runs']} alternating runs under one Xvfb")
print()
print("| measured | figures | ratio (wall) | ratio (CPU) | goal |")
print("|---|---|---|---|---|")
failed = False
for name, figures, ratio, cpu_ratio, goal in rows:
    ok = ratio <= goal
    failed |= not ok
    cpu_text = f"{cpu_ratio:.2f}" if cpu_ratio is not None else "–"
    print(f"| {name} | {figures} | **{ratio:.2f}** | {cpu_text} | ≤ {goal:.2f} {'ok' if ok else 'MISSED'} |")
ok = walk_mb < 1.0
failed |= not ok
print(f"| resident memory a second walk through all 902 questions adds | "
      f"{int(walk['walk1_kb']) / 1024:.1f} MB → {int(walk['walk2_kb']) / 1024:.1f} MB | **{walk_mb:+.2f} MB** | – | "
      f"< 1 MB {'ok' if ok else 'MISSED'} |")
sys.exit(1 if failed else 0)
PY
