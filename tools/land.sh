#!/usr/bin/env bash
# Lands the work of the current branch on main, as only a green tree may land:
#   - on a branch other than main (a worktree of one's own): rebases it onto main first;
#   - builds, runs every test through CTest (as test.sh does);
#   - then, one landing at a time: when main moved meanwhile, rebases onto it again and builds;
#     every test runs again when both sides changed the same files, the tree checks only
#     otherwise;
#   - refreshes the record of the tree clang-tidy found clean (tools/tidy-clean.txt), in a commit of
#     its own when it changed, so that a fresh clone's tidy test checks only what changed since;
#   - on a branch: moves main forward to it (fast-forward only).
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
jobs="${PELKO_JOBS:-$(nproc)}"
build_all() {
    pelko_install_packages
    pelko_build "$root"
    pelko_build_fuzz "$root"
    pelko_build_tsan "$root"
}
run_tests() {
    (cd "$root/build" && QT_QPA_PLATFORM=offscreen PELKO_FUZZ_REQUIRED=1 PELKO_TSAN_REQUIRED=1 ctest --output-on-failure --parallel "$jobs" "$@")
}

build_all
tested="$(git rev-parse main)"
run_tests "$@"

# From here on, one landing at a time.
exec 9>"$(git rev-parse --git-common-dir)/land.lock"
flock 9

if [ "$branch" != main ] && [ "$(git rev-parse main)" != "$tested" ]; then
    # The files both sides changed, but for the tidy record, which each landing writes anew.
    ours="$(git diff --name-only "$tested" HEAD | grep -vx 'tools/tidy-clean.txt' | sort || true)"
    theirs="$(git diff --name-only "$tested" main | grep -vx 'tools/tidy-clean.txt' | sort || true)"
    both="$(comm -12 <(echo "$ours") <(echo "$theirs") | sed '/^$/d')"
    # Our own record commits give way to main's record: the record is written again below.
    if ! git rebase main; then
        if [ "$(git diff --name-only --diff-filter=U)" = tools/tidy-clean.txt ]; then
            git checkout main -- tools/tidy-clean.txt
            git add tools/tidy-clean.txt
            GIT_EDITOR=true git rebase --continue || { git rebase --abort; echo "land: main moved and the rebase conflicts: resolve, then run again" >&2; exit 3; }
        else
            git rebase --abort
            echo "land: main moved and the rebase conflicts: rebase onto main, resolve, then run again" >&2
            exit 3
        fi
    fi
    build_all
    if [ -n "$both" ]; then
        echo "land: main moved and changed files of this branch too, every test runs again:"
        echo "$both" | sed 's/^/  /'
        run_tests "$@"
    else
        echo "land: main moved, on other files: the tree's checks run again"
        run_tests -R '^(include_order|write_road|font_roles|design_controls|plain_tooltips|format|spacing_roles)$|I18n|StringTable' "$@"
    fi
fi

PELKO_TIDY_CACHE="$root/build/tidy-cache" python3 tools/tidy.py --build "$root/build" --jobs "$jobs" --record
if ! git diff --quiet -- tools/tidy-clean.txt; then
    git add tools/tidy-clean.txt
    git commit -q -m "The record of the tree clang-tidy found clean follows the tree"
fi

if [ "$branch" = main ]; then
    echo "land: main is green at $(git rev-parse --short HEAD)"
    exit 0
fi
main_tree="$(git worktree list --porcelain | awk '/^worktree /{tree=substr($0,10)} /^branch refs\/heads\/main$/{print tree}')"
if [ -n "$main_tree" ]; then
    git -C "$main_tree" merge -q --ff-only "$branch"
else
    git branch -f main HEAD
fi
echo "land: main is at $(git rev-parse --short HEAD)"
