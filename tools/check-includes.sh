#!/usr/bin/env bash
# Checks that the source folders include each other only downwards, in the order listed in the
# "include-order" block of <src>/README.md (one layer a line, bottom first; folders on one line
# are siblings that may not include each other). Prints every include that breaks the order and
# exits 1 when there is one.
#   tools/check-includes.sh <src folder>
#   tools/check-includes.sh --self-test     (proves that a planted cycle is caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/model" "$tree/search" "$tree/ui/inbox"
    printf '```include-order\nmodel\nsearch\nui\n```\n' > "$tree/README.md"
    echo '#include "search/B.h"' > "$tree/model/A.h"
    echo '#include "model/A.h"' > "$tree/search/B.h"
    echo '#include "search/B.h"' > "$tree/ui/inbox/View.cpp"
    if out=$("$0" "$tree" 2>&1); then
        echo "self-test: the planted cycle was not caught"; exit 1
    fi
    grep -q 'model/A.h includes "search/B.h"' <<<"$out" || { echo "self-test: wrong report: $out"; exit 1; }
    [ "$(grep -c includes <<<"$out")" = 1 ] || { echo "self-test: allowed includes reported: $out"; exit 1; }
    rm -f "$tree/model/A.h"
    "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-includes.sh <src folder>}"
declare -A layer
n=0
while read -r line; do
    n=$((n + 1))
    for folder in $line; do layer[$folder]=$n; done
done < <(sed -n '/^```include-order$/,/^```$/{/^```/d;p}' "$src/README.md")
[ "$n" -gt 0 ] || { echo "no include-order block in $src/README.md"; exit 1; }

# The folder of a path under src/: "platform/core" and "ui" (all screen areas) are single
# folders; a file right under src/ is "main".
folder_of() {
    case "$1" in
        platform/core/*) echo platform/core ;;
        */*) echo "${1%%/*}" ;;
        *) echo main ;;
    esac
}

bad=0
while IFS= read -r -d '' file; do
    rel="${file#"$src"/}"
    from=$(folder_of "$rel")
    [ -n "${layer[$from]:-}" ] || { echo "$rel: folder $from is not in the include order"; bad=1; continue; }
    while IFS= read -r inc; do
        [[ "$inc" == */* ]] || continue
        to=$(folder_of "$inc")
        [ "$to" = "$from" ] && continue
        if [ -z "${layer[$to]:-}" ]; then
            [ -e "$src/$inc" ] || continue # not one of ours
            echo "$rel includes \"$inc\": folder $to is not in the include order"; bad=1
        elif [ "${layer[$to]}" -ge "${layer[$from]}" ]; then
            echo "$rel includes \"$inc\": $from may not include $to"; bad=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $bad
