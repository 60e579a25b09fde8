#!/usr/bin/env bash
# The fuzz targets of tests/fuzz (clang, libFuzzer, address and undefined-behaviour sanitizers).
#   tools/fuzz.sh build             configures build/fuzz with clang if needed and builds them
#   tools/fuzz.sh run NAME [SECS]   runs fuzz_NAME over its seeds for a few seconds (CTest's
#                                   fuzz_NAME test); a failing input is kept in build/fuzz/crashes/NAME
#   tools/fuzz.sh replay NAME FILE  runs fuzz_NAME once on FILE (a kept failing input)
# PELKO_FUZZ_BUILD names another build folder; PELKO_FUZZ_SECONDS another running time.
# A target that is not built is skipped (status 5, which CTest reports as skipped) unless
# PELKO_FUZZ_REQUIRED is set, as test.sh sets it: then it fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PELKO_FUZZ_BUILD:-$root/build/fuzz}"

case "${1:-}" in
build)
  source "$root/tools/setup.sh"
  pelko_forget_moved_build "$build" "$root/tests/fuzz"
  if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  # As in pelko_build: when headers come or go, the automatic moc starts its lists afresh.
  pelko_refresh_moc_lists "$root" "$build" "$root/tests/fuzz"
  cmake --build "$build" --parallel "${PELKO_JOBS:-$(nproc)}"
  ;;
replay)
  name="${2:?which target}"
  input="${3:?which input}"
  exec "$build/fuzz_$name" -runs=1 "$input"
  ;;
run)
  name="${2:?which target}"
  seconds="${3:-${PELKO_FUZZ_SECONDS:-5}}"
  target="$build/fuzz_$name"
  if [ ! -x "$target" ]; then
    echo "fuzz: $target is not built (run tools/fuzz.sh build)" >&2
    [ -n "${PELKO_FUZZ_REQUIRED:-}" ] && exit 1
    exit 5
  fi
  work="$build/work/$name"
  crashes="$build/crashes/$name"
  rm -rf "$work"
  mkdir -p "$work" "$crashes"
  seeds=("$root/tests/fuzz/seeds/$name")
  # The feed reader also starts from the real feeds beside the project, when they are there.
  for corpora in "$root/../shared/corpora/feeds" "$root/../../shared/corpora/feeds"; do
    if [ "$name" = feed ] && [ -d "$corpora" ]; then
      seeds+=("$corpora")
      break
    fi
  done
  # A crash, a sanitizer report, an input over 60 s (a hang: under a loaded machine a normal
  # input can take seconds) or over 4 GiB fails the test (status 1).
  exec "$target" -max_total_time="$seconds" -max_len=65536 -timeout=60 -rss_limit_mb=4096 \
    -error_exitcode=1 -timeout_exitcode=1 -artifact_prefix="$crashes/" -print_final_stats=1 \
    "$work" "${seeds[@]}"
  ;;
*)
  echo "usage: tools/fuzz.sh build | run NAME [SECONDS] | replay NAME FILE" >&2
  exit 2
  ;;
esac
