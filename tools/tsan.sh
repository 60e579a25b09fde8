#!/usr/bin/env bash
# The tests of the areas whose threads meet (the topic list and its file's reading and writing
# threads, the application, the agents' processes; PELKO_TSAN_AREAS in CMakeLists.txt), built with
# g++ under the thread sanitizer.
#   tools/tsan.sh build [AREA…]  configures build/tsan if needed and builds those tests (of the
#                                areas named, else of every area)
#   tools/tsan.sh run AREA       runs test_AREA of build/tsan (CTest's tsan_AREA_N tests); any
#                                report fails it. Arguments after AREA go to the test program
#                                (--gtest_filter=…)
# PELKO_TSAN_BUILD names another build folder. A test program that is not built is skipped
# (status 5, which CTest reports as skipped) unless its area is among PELKO_TSAN_REQUIRED, or that
# is 1 (test.sh, which built them all): then it fails. tools/tsan.supp lists the reports hidden, each inside
# Qt, and why.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PELKO_TSAN_BUILD:-$root/build/tsan}"
case "${1:-}" in
build)
  source "$root/tools/setup.sh"
  pelko_forget_moved_build "$build" "$root"
  if [ ! -f "$build/build.ninja" ]; then
    # Debian's g++, as the main build: clang 14's thread sanitizer stops at the first process
    # QProcess starts (its runtime fails a check of its own in the child of clone()). The
    # sanitizer's instrumentation may warn where the main build does not: warnings do not stop it.
    # Optimized a little and with line tables only, to build faster than with the main build's
    # flags: the reports still name each frame's file and line.
    CC=gcc CXX=g++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DPELKO_TSAN=ON -DPELKO_WERROR=OFF >/dev/null
  fi
  # As in pelko_build: when headers come or go, the automatic moc starts its lists afresh.
  pelko_refresh_moc_lists "$root" "$build" "$root"
  # The areas' test programs (PELKO_TSAN_AREAS in CMakeLists.txt).
  shift
  targets=(pelko_tsan_tests)
  [ $# -gt 0 ] && targets=("${@/#/test_}")
  cmake --build "$build" --parallel "${PELKO_JOBS:-$(nproc)}" --target "${targets[@]}"
  ;;
run)
  area="${2:?which area}"
  shift 2
  program="$build/test_$area"
  if [ ! -x "$program" ]; then
    echo "tsan: $program is not built (run tools/tsan.sh build)" >&2
    [[ "${PELKO_TSAN_REQUIRED:-}" == 1 || " ${PELKO_TSAN_REQUIRED:-} " == *" $area "* ]] && exit 1
    exit 5
  fi
  # Every report is printed (with the second stack of a lock-order report) and fails the run at
  # its end with status 66, even when every test passed.
  # Not ignore_noninstrumented_modules: it ignores every library built without the sanitizer,
  # the C++ library too, and a thread std::thread or std::async starts there then runs unwatched
  # (the topic file's reading thread: a race planted there went unseen). Qt's own library is
  # named in tools/tsan.supp instead.
  export TSAN_OPTIONS="suppressions=$root/tools/tsan.supp exitcode=66 halt_on_error=0 second_deadlock_stack=1 history_size=4 ${TSAN_OPTIONS:-}"
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" LC_ALL=C.UTF-8 TZ=Europe/Paris
  # The topic file's every-step tests (TopicFile/EveryStep.*) start the step program once per
  # call and fault, some two thousand times over their scenarios, each start under the sanitizer:
  # 110 to 977 s a scenario, half an hour in all. The threads they meet (the reading thread of a
  # large file, the writer of a save) are the same at each step, so the sanitizer's run tries one
  # step in ten; the main build's run tries every one.
  export PELKO_EVERY_STEP_STRIDE="${PELKO_EVERY_STEP_STRIDE:-10}"
  exec "$program" "$@"
  ;;
*)
  echo "usage: tools/tsan.sh build | run AREA [TEST ARGUMENTS]" >&2
  exit 2
  ;;
esac
