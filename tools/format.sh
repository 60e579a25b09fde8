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
    bad=0
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        if ! "$format" --dry-run -Werror "$f" >/dev/null 2>&1; then
            echo "not in the house style: $f (run tools/format.sh)"; bad=1
        fi
    done
    exit $bad
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$format" -i
