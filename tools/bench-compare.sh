#!/usr/bin/env bash
# Runs the start-up, section and key benches of two commits side by side, in the same minutes:
# each commit is built apart (its own worktree and build folder), then every bench runs for one,
# then for the other, round after round, the order turned each round so that a machine slowing
# down weighs on both alike. Prints each figure's median for both and the ratio new / old.
#
#   tools/bench-compare.sh OLD NEW [--rounds N] [--only REGEX] [--work DIR]
#
# OLD and NEW are anything git names a commit by (main, HEAD~3, a hash). --only keeps the
# benchmarks whose name matches (Google Benchmark's filter, e.g. 'SectionShow|KeyAtStart').
# Builds and runs go under --work (default: /tmp/pelko-bench-compare); the worktrees are removed
# at the end, their builds kept for a later run of the same commits. Raw results stay in
# DIR/results/*.json.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
usage() { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
[ $# -ge 2 ] || usage
old_ref="$1" new_ref="$2"
shift 2
rounds=3 only="" work="/tmp/pelko-bench-compare"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds="$2"; shift 2 ;;
        --only) only="$2"; shift 2 ;;
        --work) work="$2"; shift 2 ;;
        *) usage ;;
    esac
done
old="$(git -C "$root" rev-parse --verify "$old_ref^{commit}")"
new="$(git -C "$root" rev-parse --verify "$new_ref^{commit}")"
benches=(startup sections inbox)
jobs="${PELKO_JOBS:-$(nproc)}"
mkdir -p "$work/results"
rm -f "$work/results"/*.json

# The worktrees sit two levels under a folder beside the checkout, so that the shared corpora
# (../shared beside the checkout) are found the way a worktree finds them.
trees="$(dirname "$root")/.bench-trees"
cleanup() {
    for sha in "$old" "$new"; do
        git -C "$root" worktree remove --force "$trees/${sha:0:12}" 2>/dev/null || true
    done
    rmdir "$trees" 2>/dev/null || true
}
trap cleanup EXIT

build_commit() {
    local sha="$1" tree="$trees/${1:0:12}" build="$work/build-${1:0:12}"
    mkdir -p "$trees"
    [ -d "$tree" ] || git -C "$root" worktree add --detach "$tree" "$sha" >/dev/null
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    local targets=()
    for b in "${benches[@]}"; do targets+=("bench_$b"); done
    targets+=(pelko)
    echo "bench-compare: building ${sha:0:12}" >&2
    cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" >"$work/build-${sha:0:12}.log" 2>&1 || {
        echo "bench-compare: ${sha:0:12} did not build, see $work/build-${sha:0:12}.log" >&2
        exit 1
    }
}

run_bench() {
    local sha="$1" bench="$2" round="$3"
    local exe="$work/build-${sha:0:12}/bench_$bench"
    [ -x "$exe" ] || return 0
    local out="$work/results/$bench-${sha:0:12}-$round.json"
    local args=(--benchmark_format=console --benchmark_out="$out" --benchmark_out_format=json)
    [ -n "$only" ] && args+=(--benchmark_filter="$only")
    echo "bench-compare: round $round, $bench, ${sha:0:12}" >&2
    (cd "$(dirname "$exe")" && "$exe" "${args[@]}" >"$work/results/$bench-${sha:0:12}-$round.log" 2>&1) || \
        echo "bench-compare: bench_$bench of ${sha:0:12} failed in round $round (see its .log)" >&2
}

build_commit "$old"
build_commit "$new"
for ((r = 1; r <= rounds; r++)); do
    for b in "${benches[@]}"; do
        if ((r % 2)); then first="$old" second="$new"; else first="$new" second="$old"; fi
        run_bench "$first" "$b" "$r"
        run_bench "$second" "$b" "$r"
    done
done
python3 "$root/tools/bench_compare.py" "$work/results" "${old:0:12}" "${new:0:12}"
