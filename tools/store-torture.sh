#!/usr/bin/env bash
# Runs the seeded torture of the topic file at a large size: decisions, undos and shares mixed with
# other programs' writes, kills, a full disk and a file system without name exchange, the promises
# checked after each step (src/model/file/PROMISES.md).
#   tools/store-torture.sh [steps] [seed]    (defaults: 5000 steps, a fresh seed, printed)
# A failure prints its seed; the same seed replays the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/setup.sh"
pelko_build "$root" >/dev/null
export PELKO_TORTURE_STEPS="${1:-5000}"
[ -n "${2:-}" ] && export PELKO_TORTURE_SEED="$2"
QT_QPA_PLATFORM=offscreen "$root/build/test_model" --gtest_filter='StoreTorture.*'
