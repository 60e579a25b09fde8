#!/usr/bin/env bash
# Runs the start-up, section and key benches of two commits side by side, in the same minutes:
# each commit is built apart (its own worktree and build folder), then every bench runs for one,
# then for the other, round after round, the order turned each round so that a machine slowing
# down weighs on both alike. Prints each figure's median for both and the ratio new / old.
#
#   tools/bench-compare.sh OLD NEW [--rounds N] [--quick] [--only REGEX] [--benches-from REF]
#                                  [--repetitions N] [--benches LIST] [--work DIR]
#
# OLD and NEW are anything git names a commit by (main, HEAD~3, a hash).
# --quick keeps the 50,000-topic figures: the start from the record and from another program's
# file (with PSS 5 s after), every section case and both bursts, the key benches at 50,000.
# --only keeps the benchmarks whose name matches (Google Benchmark's filter, e.g.
# 'SectionShow|KeyAtStart'); it replaces --quick's choice.
# --benches-from REF runs REF's bench sources (bench/*.h and the three benches) against both
# commits, their names rewritten for an older tree by tools/bench-names.map: the code measured stays
# each commit's own. A bench that cannot be built that way, or a case its code cannot run, gives
# "—" and the reason below the table.
# --repetitions N repeats each case that starts a window or a process N times rather than its
# bench's usual 3 to 7 (a bench from before that choice keeps its own: the counts say so).
# --benches LIST runs those benches ("screenreader", "inbox sections") in place of the start-up,
# section and inbox benches; the screen-reader bench starts Orca on a private display.
# Builds and runs go under --work (default: /tmp/pelko-bench-compare); the worktrees it added are
# removed at the end, their builds kept for a later run of the same commits. Raw results stay in
# DIR/results/*.json. The expected duration is printed before the runs start.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() { sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 2 ] || usage
old_ref="$1" new_ref="$2"
shift 2
rounds=3 only="" work="/tmp/pelko-bench-compare" quick=0 benches_from="" chosen=""
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds="$2"; shift 2 ;;
        --only) only="$2"; shift 2 ;;
        --quick) quick=1; shift ;;
        --benches-from) benches_from="$2"; shift 2 ;;
        --repetitions) export PELKO_BENCH_REPETITIONS="$2"; shift 2 ;;
        --benches) chosen="$2"; shift 2 ;;
        --work) work="$2"; shift 2 ;;
        *) usage ;;
    esac
done
old="$(git -C "$root" rev-parse --verify "$old_ref^{commit}")"
new="$(git -C "$root" rev-parse --verify "$new_ref^{commit}")"
benches=(startup sections inbox)
# shellcheck disable=SC2206 # a list of names, split on purpose
[ -z "$chosen" ] || benches=($chosen)
jobs="${PELKO_JOBS:-$(nproc)}"
mkdir -p "$work/results"
rm -f "$work/results"/*

# What each bench runs: --only for all, else --quick's 50,000-topic cases, else everything.
filter_of() {
    if [ -n "$only" ]; then
        echo "$only"
    elif ((quick)); then
        case "$1" in
            startup) echo 'BM_StartToPaintedInbox/topics:50000/' ;;
            inbox) echo '/topics:50000/' ;;
            *) echo '' ;;
        esac
    fi
}

# The worktrees sit two levels under the folder that holds the shared corpora (../shared beside a
# checkout, ../../shared beside a worktree's), so that a tree finds them as a worktree does and
# a build folder made for a commit finds its tree at the same place from any checkout.
base="$(dirname "$root")"
[ -d "$base/shared" ] || [ ! -d "$(dirname "$base")/shared" ] || base="$(dirname "$base")"
trees="$base/.bench-trees"
# Each --work folder has trees of its own: two comparisons of one commit from two folders would
# otherwise share a tree that the first to end removes under the other, and adapt its bench
# sources under it.
work="$(mkdir -p "$work" && cd "$work" && pwd)"
work_key="$(printf '%s' "$work" | md5sum | cut -c1-8)"
# The trees this run added: a tree another comparison added, and still builds from, stays.
added=()
cleanup() {
    for tree in "${added[@]}"; do
        git -C "$root" worktree remove --force "$tree" 2>/dev/null || true
    done
    rmdir "$trees" 2>/dev/null || true
}
trap cleanup EXIT

# REF's bench sources, as they are in that commit.
sources=""
if [ -n "$benches_from" ]; then
    from="$(git -C "$root" rev-parse --verify "$benches_from^{commit}")"
    sources="$work/benches-${from:0:12}"
    rm -rf "$work"/benches-*
    mkdir -p "$sources"
    git -C "$root" archive "$from" bench | tar -x -C "$sources" --strip-components=1
fi

# Notes a figure that cannot be given for a commit, and why (printed below the table).
missing() { echo "$2" >"$work/results/missing-$1.txt"; }

build_commit() {
    local sha="$1" tree="$trees/${1:0:12}-$work_key" build="$work/build-${1:0:12}"
    mkdir -p "$trees"
    if [ ! -d "$tree" ]; then
        git -C "$root" worktree add -q --detach "$tree" "$sha"
        added+=("$tree")
    fi
    if [ -n "$sources" ]; then
        python3 "$root/tools/bench_adapt.py" "$tree" "$sources" "${benches[@]}"
    fi
    # A build made from a tree at another place (before trees were per folder) starts afresh.
    if [ -f "$build/CMakeCache.txt" ] &&
        ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$tree" "$build/CMakeCache.txt"; then
        rm -rf "$build"
    fi
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    echo "bench-compare: building ${sha:0:12}" >&2
    local log="$work/build-${sha:0:12}.log"
    if ! cmake --build "$build" --parallel "$jobs" --target pelko >"$log" 2>&1; then
        echo "bench-compare: ${sha:0:12} did not build, see $log" >&2
        exit 1
    fi
    for b in "${benches[@]}"; do
        rm -f "$build/bench_$b.unbuilt"
        if ! cmake --build "$build" --parallel "$jobs" --target "bench_$b" >>"$log" 2>&1; then
            # An older tree may lack what today's bench needs: that bench gives no figure there.
            local why="bench_$b does not build on ${sha:0:12}${sources:+ with the bench sources of ${from:0:12}}"
            why+=": $(grep -m1 'error:' "$log" | sed 's/^.*error: //' || true) (see $log)"
            echo "$why" >"$build/bench_$b.unbuilt"
            echo "bench-compare: $why" >&2
        fi
    done
}

# The cases of one commit's bench that the filter keeps, one a line.
cases_of() {
    local exe="$work/build-${1:0:12}/bench_$2" filter
    filter="$(filter_of "$2")"
    [ -x "$exe" ] && [ ! -f "$exe.unbuilt" ] || return 0
    (cd "$(dirname "$exe")" && QT_QPA_PLATFORM=offscreen "$exe" --benchmark_list_tests \
        ${filter:+--benchmark_filter="$filter"} 2>/dev/null) || true
}

run_bench() {
    local sha="$1" bench="$2" round="$3" filter
    local exe="$work/build-${sha:0:12}/bench_$bench"
    if [ -f "$exe.unbuilt" ]; then
        missing "$bench-${sha:0:12}" "$(cat "$exe.unbuilt")"
        return 0
    fi
    [ -x "$exe" ] || return 0
    [ -n "$(cases_of "$sha" "$bench")" ] || return 0
    filter="$(filter_of "$bench")"
    local out="$work/results/$bench-${sha:0:12}-$round.json"
    local args=(--benchmark_format=console --benchmark_out="$out" --benchmark_out_format=json)
    [ -n "$filter" ] && args+=(--benchmark_filter="$filter")
    echo "bench-compare: round $round, $bench, ${sha:0:12} ($(date -u +%H:%M:%S))" >&2
    (cd "$(dirname "$exe")" && "$exe" "${args[@]}" >"$work/results/$bench-${sha:0:12}-$round.log" 2>&1) || \
        echo "bench-compare: bench_$bench of ${sha:0:12} failed in round $round (see its .log)" >&2
}

build_commit "$old"
build_commit "$new"
estimate="$(for sha in "$old" "$new"; do for b in "${benches[@]}"; do
    cases_of "$sha" "$b" | sed "s|^|$b-${sha:0:12} |"; done; done |
    python3 "$root/tools/bench_compare.py" --estimate "$rounds")"
echo "bench-compare: $estimate; started $(date -u +%H:%M) UTC" >&2
start=$SECONDS
for ((r = 1; r <= rounds; r++)); do
    for b in "${benches[@]}"; do
        if ((r % 2)); then first="$old" second="$new"; else first="$new" second="$old"; fi
        run_bench "$first" "$b" "$r"
        run_bench "$second" "$b" "$r"
    done
done
echo "bench-compare: the runs took $(((SECONDS - start + 30) / 60)) min" >&2
python3 "$root/tools/bench_compare.py" "$work/results" "${old:0:12}" "${new:0:12}"
