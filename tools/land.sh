#!/usr/bin/env bash
# Lands the work of the current branch on main, as only a green tree may land:
#   - on a branch other than main (a worktree of one's own): rebases it onto main first;
#   - builds, runs every test through CTest (as test.sh does);
#   - refreshes the record of the tree clang-tidy found clean (tools/tidy-clean.txt), in a commit of
#     its own when it changed, so that a fresh clone's tidy test checks only what changed since;
#   - on a branch: moves main forward to it (fast-forward only; when main moved meanwhile, it says
#     so and changes nothing: run it again).
#   tools/land.sh [ctest arguments…]
set -euo pipefail
root="$(git rev-parse --show-toplevel)"
cd "$root"
branch="$(git rev-parse --abbrev-ref HEAD)"
if ! git diff --quiet || ! git diff --cached --quiet; then
    echo "land: commit (or stash) your changes first" >&2
    exit 1
fi
if [ "$branch" != main ]; then
    git rebase main
fi

source "$root/tools/setup.sh"
pelko_install_packages
pelko_build "$root"
pelko_build_fuzz "$root"
jobs="${PELKO_JOBS:-$(nproc)}"
(
    cd "$root/build"
    QT_QPA_PLATFORM=offscreen PELKO_FUZZ_REQUIRED=1 ctest --output-on-failure --parallel "$jobs" "$@"
)

PELKO_TIDY_CACHE="$root/build/tidy-cache" python3 tools/tidy.py --build "$root/build" --jobs "$jobs" --record
if ! git diff --quiet -- tools/tidy-clean.txt; then
    git add tools/tidy-clean.txt
    git commit -q -m "The record of the tree clang-tidy found clean follows the tree"
fi

if [ "$branch" = main ]; then
    echo "land: main is green at $(git rev-parse --short HEAD)"
    exit 0
fi

# Moves main forward, one landing at a time: in the worktree where main is checked out, or the
# branch itself when none has it.
exec 9>"$(git rev-parse --git-common-dir)/land.lock"
flock 9
main_tree="$(git worktree list --porcelain | awk '/^worktree /{tree=substr($0,10)} /^branch refs\/heads\/main$/{print tree}')"
if ! git merge-base --is-ancestor main HEAD; then
    echo "land: main moved while this ran; run tools/land.sh again" >&2
    exit 3
fi
if [ -n "$main_tree" ]; then
    git -C "$main_tree" merge -q --ff-only "$branch"
else
    git branch -f main HEAD
fi
echo "land: main is at $(git rev-parse --short HEAD)"
