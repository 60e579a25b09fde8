#!/usr/bin/env bash
# Applies the house style (.clang-format) to every C++ file of the tree, or checks it:
#   tools/format.sh            rewrites the files that differ
#   tools/format.sh --check    lists the files that differ and exits 1 when there is one
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "clang-format is not installed"; exit 1; }
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 2>/dev/null ||
                     find src tests bench -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--check" ]; then
    # clang-format prints a warning per line out of style; one line per file is enough here.
    report=$(mktemp)
    trap 'rm -f "$report"' EXIT
    if ! printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$(nproc)" "$format" --dry-run 2>"$report"; then
        cat "$report"; echo "clang-format failed"; exit 1
    fi
    out=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' "$report" | sort -u)
    [ -z "$out" ] && exit 0
    sed 's/$/: not in the house style (run tools\/format.sh)/' <<<"$out"
    exit 1
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$format" -i
