#!/usr/bin/env python3
"""Reads the Google Benchmark results that tools/bench-compare.sh gathered (one JSON file per bench,
commit and round, named <bench>-<commit>-<round>.json) and prints, for each benchmark and each of
its figures, the median over every repetition of every round for the old and the new commit, and
their ratio new / old.

    bench_compare.py RESULTS_DIR OLD NEW
    bench_compare.py --self-test
"""
import json
import os
import re
import statistics
import sys

# The keys of a benchmark row that are not figures.
NOT_FIGURES = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "cpu_time", "time_unit", "label",
    "error_occurred", "error_message", "aggregate_name", "aggregate_unit", "skipped",
}


def figures_of(path):
    """{run_name: {figure: [values]}} of one result file, from its per-repetition rows only."""
    with open(path, encoding="utf-8") as f:
        try:
            data = json.load(f)
        except json.JSONDecodeError:
            return {}
    found = {}
    for row in data.get("benchmarks", []):
        if row.get("run_type", "iteration") != "iteration" or row.get("error_occurred"):
            continue
        figures = found.setdefault(row.get("run_name", row["name"]), {})
        unit = row.get("time_unit", "ns")
        figures.setdefault(f"time_{unit}", []).append(float(row["real_time"]))
        for key, value in row.items():
            if key not in NOT_FIGURES and key != "real_time" and isinstance(value, (int, float)):
                figures.setdefault(key, []).append(float(value))
    return found


def gather(results, commit):
    """{(bench, run_name): {figure: [values]}} over every round of `commit`."""
    pattern = re.compile(r"^(?P<bench>.+)-" + re.escape(commit) + r"-(?P<round>\d+)\.json$")
    out = {}
    for entry in sorted(os.listdir(results)):
        m = pattern.match(entry)
        if not m:
            continue
        for run, figures in figures_of(os.path.join(results, entry)).items():
            into = out.setdefault((m["bench"], run), {})
            for figure, values in figures.items():
                into.setdefault(figure, []).extend(values)
    return out


def table(old, new, old_name, new_name):
    """The printed lines: one per benchmark and figure found for either commit."""
    lines = [f"{'benchmark':60} {'figure':14} {old_name:>12} {new_name:>12} {'new/old':>8}  (n old, new)"]
    for key in sorted(set(old) | set(new)):
        bench, run = key
        a, b = old.get(key, {}), new.get(key, {})
        for figure in sorted(set(a) | set(b)):
            if figure == "topics":
                continue
            ma = statistics.median(a[figure]) if figure in a else None
            mb = statistics.median(b[figure]) if figure in b else None
            ratio = f"{mb / ma:8.2f}" if ma and mb is not None else f"{'-':>8}"
            cell = lambda v: f"{v:12.2f}" if v is not None else f"{'-':>12}"
            counts = f"({len(a.get(figure, []))}, {len(b.get(figure, []))})"
            lines.append(f"{bench + ': ' + run:60.60} {figure:14.14} {cell(ma)} {cell(mb)} {ratio}  {counts}")
    return lines


def self_test():
    """Two rounds of a made-up bench for two commits: the medians must come from the repetitions
    alone (not the aggregate rows Google Benchmark adds, nor a failed run), across rounds."""
    import tempfile

    def row(name, time, kind="iteration", **extra):
        r = {"name": name, "run_name": name, "run_type": kind, "real_time": time, "cpu_time": time,
             "time_unit": "ms", "iterations": 1, "repetitions": 3, "threads": 1}
        r.update(extra)
        return r

    def rows(base):
        return [
            row("BM_Key", base, busy_cpu_ms=base / 2),
            row("BM_Key", base + 2, busy_cpu_ms=base / 2 + 1),
            row("BM_Key", 1000.0, error_occurred=True, error_message="never shown"),
            row("BM_Key_median", 999.0, kind="aggregate", aggregate_name="median"),
        ]

    failures = []
    with tempfile.TemporaryDirectory() as d:
        for commit, base in (("aaa", 10.0), ("bbb", 5.0)):
            for r in (1, 2):
                with open(os.path.join(d, f"inbox-{commit}-{r}.json"), "w", encoding="utf-8") as f:
                    json.dump({"benchmarks": rows(base + r)}, f)
        with open(os.path.join(d, "inbox-aaa-3.json"), "w", encoding="utf-8") as f:
            f.write("{ cut sho")  # a bench that died mid-write adds nothing
        old, new = gather(d, "aaa"), gather(d, "bbb")
        want_old = {"time_ms": [11.0, 13.0, 12.0, 14.0], "busy_cpu_ms": [5.5, 6.5, 6.0, 7.0]}
        if old != {("inbox", "BM_Key"): want_old}:
            failures.append(f"old commit gathered as {old}")
        lines = table(old, new, "aaa", "bbb")
        time_line = [l for l in lines if "time_ms" in l]
        if len(time_line) != 1 or "12.50" not in time_line[0] or "7.50" not in time_line[0] \
                or "0.60" not in time_line[0]:
            failures.append(f"time row reads {time_line}")
        only_new = table({}, new, "aaa", "bbb")
        if not any("time_ms" in l and l.split()[3] == "-" and l.split()[4] == "7.50" for l in only_new):
            failures.append(f"a figure of one commit only reads {only_new}")
    for f in failures:
        print("bench_compare self-test:", f, file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    results, old_name, new_name = argv[1:]
    old, new = gather(results, old_name), gather(results, new_name)
    if not old and not new:
        print(f"bench-compare: no results in {results}", file=sys.stderr)
        return 1
    print("\n".join(table(old, new, old_name, new_name)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
