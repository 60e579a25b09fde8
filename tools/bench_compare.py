#!/usr/bin/env python3
"""Reads the Google Benchmark results that tools/bench-compare.sh gathered (one JSON file per bench,
commit and round, named <bench>-<commit>-<round>.json) and prints, for each benchmark and each of
its figures, the median over every repetition of every round for the old and the new commit, and
their ratio new / old.

A figure one commit cannot give reads "—", and the reason is printed below the table: the case
failed there (its error), the bench could not be built there (RESULTS_DIR/missing-*.txt), or its
bench has no such case.

    bench_compare.py RESULTS_DIR OLD NEW
    bench_compare.py --estimate ROUNDS < the cases to run (both commits', one a line)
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


def figures_of(path, errors=None):
    """{run_name: {figure: [values]}} of one result file, from its per-repetition rows only; the
    error of each failed case goes into `errors` ({run_name: message})."""
    with open(path, encoding="utf-8") as f:
        try:
            data = json.load(f)
        except json.JSONDecodeError:
            return {}
    found = {}
    for row in data.get("benchmarks", []):
        if row.get("error_occurred"):
            if errors is not None:
                errors[row.get("run_name", row["name"])] = row.get("error_message", "failed")
            continue
        if row.get("run_type", "iteration") != "iteration":
            continue
        figures = found.setdefault(row.get("run_name", row["name"]), {})
        unit = row.get("time_unit", "ns")
        figures.setdefault(f"time_{unit}", []).append(float(row["real_time"]))
        for key, value in row.items():
            if key not in NOT_FIGURES and key != "real_time" and isinstance(value, (int, float)):
                figures.setdefault(key, []).append(float(value))
    return found


def gather(results, commit, errors=None):
    """{(bench, run_name): {figure: [values]}} over every round of `commit`; why a case or a bench
    gave nothing goes into `errors` ({(bench, run_name or None): message})."""
    pattern = re.compile(r"^(?P<bench>.+)-" + re.escape(commit) + r"-(?P<round>\d+)\.json$")
    unbuilt = re.compile(r"^missing-(?P<bench>.+)-" + re.escape(commit) + r"\.txt$")
    out = {}
    for entry in sorted(os.listdir(results)):
        m = unbuilt.match(entry)
        if m and errors is not None:
            with open(os.path.join(results, entry), encoding="utf-8") as f:
                errors[(m["bench"], None)] = f.read().strip()
        m = pattern.match(entry)
        if not m:
            continue
        failed = {}
        for run, figures in figures_of(os.path.join(results, entry), failed).items():
            into = out.setdefault((m["bench"], run), {})
            for figure, values in figures.items():
                into.setdefault(figure, []).extend(values)
        if errors is not None:
            for run, message in failed.items():
                errors[(m["bench"], run)] = message
    return out


NONE = "\u2014"  # a figure a commit cannot give


def table(old, new, old_name, new_name, old_errors=None, new_errors=None):
    """The printed lines: one per benchmark and figure found for either commit, then why the
    figures one commit lacks are missing."""
    lines = [f"{'benchmark':60} {'figure':14} {old_name:>12} {new_name:>12} {'new/old':>8}  (n old, new)"]
    for key in sorted(set(old) | set(new)):
        bench, run = key
        a, b = old.get(key, {}), new.get(key, {})
        for figure in sorted(set(a) | set(b)):
            if figure == "topics":
                continue
            ma = statistics.median(a[figure]) if figure in a else None
            mb = statistics.median(b[figure]) if figure in b else None
            ratio = f"{mb / ma:8.2f}" if ma and mb is not None else f"{NONE:>8}"
            cell = lambda v: f"{v:12.2f}" if v is not None else f"{NONE:>12}"
            counts = f"({len(a.get(figure, []))}, {len(b.get(figure, []))})"
            lines.append(f"{bench + ': ' + run:60.60} {figure:14.14} {cell(ma)} {cell(mb)} {ratio}  {counts}")
    why = []
    for name, figures, other, errors in ((old_name, old, new, old_errors or {}),
                                         (new_name, new, old, new_errors or {})):
        for bench, run in sorted(k for k in other if k not in figures):
            reason = errors.get((bench, run)) or errors.get((bench, None)) or "no such case in its bench"
            why.append(f"  {name}, {bench}: {run}: {reason}")
        for (bench, run), reason in sorted(errors.items(), key=str):
            if run is None and not any(k[0] == bench for k in other):
                why.append(f"  {name}, {bench}: {reason}")
    if why:
        lines += ["", f"{NONE}: no figure for that commit, because"] + why
    return lines


# Rough seconds one repetition of a case takes (measured on this 8-core machine at a load of 7;
# a quiet machine is faster), after the bench process made its 50,000-topic store once: a fresh
# start and its 5 s of memory, or a window started on the store, Pelko's writer putting its start
# record beside it (2-4 s at 50,000), and the settles before and after the key. A case without
# repetitions (a number of iterations in one window) takes SECONDS_PER_CASE's default.
SECONDS_PER_REPETITION = {
    "BM_StartToPaintedInbox": 7, "BM_MapToFirstPaint": 4, "BM_SectionShow": 8, "BM_Burst": 8,
    "BM_KeyAtStart": 12, "BM_SectionAfterRead": 10, "BM_UndoComesBack": 12,
    "BM_ArrowToSpeech": 3,
}
# A case's own set-up: the start-up bench's home and the inbox's look learnt from a first start.
SECONDS_PER_CASE = {"BM_StartToPaintedInbox": 15, "BM_MapToFirstPaint": 20, "BM_ArrowToSpeech": 10}
SECONDS_PER_CASE_WITHOUT_REPETITIONS = 15
SECONDS_PER_PROCESS = 15  # making a 50,000-topic store once


def estimate(cases, rounds):
    """Minutes a comparison takes: `cases` are the cases both commits run, each a line "PROCESS
    NAME" (PROCESS tells the bench processes apart, e.g. sections-3090d31; NAME as
    --benchmark_list_tests prints it), each run once per round."""
    seconds = 0.0
    processes = set()
    for line in cases:
        process, case = line.split(" ", 1) if " " in line else ("", line)
        family = case.split("/")[0]
        repeats = re.search(r"/repeats:(\d+)", case)
        seconds += SECONDS_PER_CASE.get(family, 0)
        if repeats:
            seconds += SECONDS_PER_REPETITION.get(family, 5) * int(repeats[1])
        else:
            seconds += SECONDS_PER_CASE_WITHOUT_REPETITIONS
        processes.add(process)
    seconds += SECONDS_PER_PROCESS * len(processes)
    return rounds * seconds / 60.0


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
        if not any("time_ms" in l and l.split()[3] == NONE and l.split()[4] == "7.50" for l in only_new):
            failures.append(f"a figure of one commit only reads {only_new}")
        # What one commit cannot give reads "—", with its reason: a case that failed in every
        # repetition, a bench that did not build, a case its bench does not have.
        with open(os.path.join(d, "inbox-aaa-1.json"), "w", encoding="utf-8") as f:
            json.dump({"benchmarks": rows(11.0) + [
                row("BM_Hook", 1.0, error_occurred=True, error_message="the window never showed")]}, f)
        with open(os.path.join(d, "inbox-bbb-1.json"), "w", encoding="utf-8") as f:
            json.dump({"benchmarks": rows(6.0) + [row("BM_Hook", 4.0), row("BM_New", 2.0)]}, f)
        with open(os.path.join(d, "sections-bbb-1.json"), "w", encoding="utf-8") as f:
            json.dump({"benchmarks": [row("BM_Show", 3.0)]}, f)
        with open(os.path.join(d, "missing-sections-aaa.txt"), "w", encoding="utf-8") as f:
            f.write("bench_sections does not build on aaa: no member named 'swapped'\n")
        old_errors, new_errors = {}, {}
        old, new = gather(d, "aaa", old_errors), gather(d, "bbb", new_errors)
        lines = table(old, new, "aaa", "bbb", old_errors, new_errors)
        hook = [l for l in lines if l.startswith("inbox: BM_Hook") and "time_ms" in l]
        if len(hook) != 1 or hook[0].split()[3] != NONE or hook[0].split()[5] != NONE:
            failures.append(f"a case failed on one commit reads {hook}")
        for reason in ("aaa, inbox: BM_Hook: the window never showed",
                       "aaa, inbox: BM_New: no such case in its bench",
                       "aaa, sections: BM_Show: bench_sections does not build on aaa: no member named 'swapped'"):
            if reason not in [l.strip() for l in lines]:
                failures.append(f"no line '{reason}' in {lines}")
        if any(l.strip().startswith("bbb,") for l in lines):
            failures.append(f"the new commit, which gave every figure, is said to lack one: {lines}")
    # The expected duration: each case's repetitions (from its name) and its own set-up, per round.
    cases = ["sections-a BM_SectionShow/section:0/moment:0/iterations:1/repeats:5/manual_time",
             "startup-a BM_StartToPaintedInbox/topics:50000/by_another:1/iterations:1/repeats:7/manual_time",
             "inbox-a BM_DecisionInTheList/topics:50000/inbox:2000/iterations:200",
             "inbox-a BM_KeyAtStart/topics:50000/section:1/iterations:1/repeats:7/manual_time"]
    want = 2 * ((5 * 8) + (15 + 7 * 7) + 15 + 7 * 12 + 3 * SECONDS_PER_PROCESS) / 60
    if abs(estimate(cases, 2) - want) > 1e-9:
        failures.append(f"estimate {estimate(cases, 2)} min, not {want}")
    for f in failures:
        print("bench_compare self-test:", f, file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) == 3 and argv[1] == "--estimate":
        cases = [line.strip() for line in sys.stdin if line.strip()]
        minutes = estimate(cases, int(argv[2]))
        print(f"{len(cases)} cases of both commits, {argv[2]} round(s): expected duration "
              + (f"about {minutes:.0f} min" if minutes >= 1 else "under a minute"))
        return 0
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    results, old_name, new_name = argv[1:]
    old_errors, new_errors = {}, {}
    old, new = gather(results, old_name, old_errors), gather(results, new_name, new_errors)
    if not old and not new and not old_errors and not new_errors:
        print(f"bench-compare: no results in {results}", file=sys.stderr)
        return 1
    print("\n".join(table(old, new, old_name, new_name, old_errors, new_errors)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
