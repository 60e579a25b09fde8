#!/usr/bin/env bash
# Checks that the source folders include each other only downwards, in the order listed in the
# "include-order" block of <src>/README.md (one layer a line, bottom first; folders on one line
# are siblings that may not include each other). An entry "x/*" stands for every folder x/<name>
# not listed on a line of its own: each is a folder apart, so two of them may not include each
# other (the screen areas under ui/). A header of the project is included in quotes by its path
# from <src> ("ui/common/Piece.h"): an include relative to the file ("../common/Piece.h", or
# "Piece.h" beside it) or in angle brackets (<ui/common/Piece.h>) would pass unseen, so each is
# refused. Prints every include that breaks these rules and exits 1 when there is one.
#   tools/check-includes.sh <src folder>
#   tools/check-includes.sh --self-test     (proves that planted faults are caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/model" "$tree/search" "$tree/ui/common" "$tree/ui/inbox" "$tree/ui/topic" "$tree/ui/main"
    printf '```include-order\nmodel\nsearch\nui/common\nui/*\nui/main\n```\n' > "$tree/README.md"
    echo '#include "search/B.h"' > "$tree/model/A.h"
    echo '#include "model/A.h"' > "$tree/search/B.h"
    printf '#include "search/B.h"\n#include "ui/common/Piece.h"\n#include "ui/topic/Card.h"\n' > "$tree/ui/inbox/View.cpp"
    echo '#include "ui/inbox/View.h"' > "$tree/ui/common/Piece.h"
    echo '#include "ui/common/Piece.h"' > "$tree/ui/topic/Card.h"
    printf '#include "ui/inbox/View.h"\n#include "ui/topic/Card.h"\n#include "ui/common/Piece.h"\n' > "$tree/ui/main/Window.cpp"
    # Includes of the project that are not written from src/, beside system ones written alike.
    echo '#pragma once' > "$tree/ui/inbox/View.h"
    printf '%s\n' '#include "../common/Piece.h"' '#include "./View.h"' '#include "View.h"' '#include <search/B.h>' \
        '# include <ui/inbox/View.h>' '#include <QString>' '#include <sys/stat.h>' '#include "ui/inbox/View.h"' \
        > "$tree/ui/inbox/Row.cpp"
    if out=$("$0" "$tree" 2>&1); then
        echo "self-test: the planted faults were not caught"; exit 1
    fi
    for fault in 'model/A.h includes "search/B.h"' 'ui/inbox/View.cpp includes "ui/topic/Card.h"' \
                 'ui/common/Piece.h includes "ui/inbox/View.h"' 'ui/inbox/Row.cpp includes "../common/Piece.h"' \
                 'ui/inbox/Row.cpp includes "./View.h"' 'ui/inbox/Row.cpp includes "View.h"' \
                 'ui/inbox/Row.cpp includes <search/B.h>' 'ui/inbox/Row.cpp includes <ui/inbox/View.h>'; do
        grep -qF "$fault" <<<"$out" || { echo "self-test: not reported: $fault; got: $out"; exit 1; }
    done
    [ "$(grep -c includes <<<"$out")" = 8 ] || { echo "self-test: allowed includes reported: $out"; exit 1; }
    rm -f "$tree/model/A.h" "$tree/ui/common/Piece.h"
    printf '%s\n' '#include <QString>' '#include <sys/stat.h>' '#include "ui/inbox/View.h"' > "$tree/ui/inbox/Row.cpp"
    sed -i '/ui\/topic/d' "$tree/ui/inbox/View.cpp"
    "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-includes.sh <src folder>}"
declare -A layer
n=0
while read -ra folders; do
    n=$((n + 1))
    for folder in "${folders[@]}"; do layer[$folder]=$n; done
done < <(sed -n '/^```include-order$/,/^```$/{/^```/d;p}' "$src/README.md")
[ "$n" -gt 0 ] || { echo "no include-order block in $src/README.md"; exit 1; }

# The folder of a path under src/ (into $folder): "a/b" when the order lists "a/b" or "a/*" and
# the path lies inside a/b/, else its first folder "a"; a file right under src/ is "main".
# Functions set variables rather than print, so the loop below starts no subshell per include.
folder_of() {
    local path="$1" first="${1%%/*}" rest="${1#*/}"
    case "$path" in
        */*/*)
            folder="$first/${rest%%/*}"
            [ -n "${layer[$folder]:-}" ] || [ -n "${layer[$first/*]:-}" ] || folder="$first" ;;
        */*) folder="$first" ;;
        *) folder=main ;;
    esac
}

# The layer of a folder (into $level): its own line, else the line of its "a/*" entry.
layer_of() {
    level="${layer[$1]:-${layer[${1%%/*}/*]:-}}"
}

bad=0
while IFS= read -r -d '' file; do
    rel="${file#"$src"/}"
    folder_of "$rel"
    from="$folder"
    layer_of "$from"
    from_layer="$level"
    [ -n "$from_layer" ] || { echo "$rel: folder $from is not in the include order"; bad=1; continue; }
    dir="${rel%/*}"
    [ "$dir" != "$rel" ] || dir=.
    while IFS= read -r written; do
        inc="${written:1:${#written}-2}"
        # Only the path from src/ in quotes names a header of the project.
        if [ "${written:0:1}" = "<" ]; then
            if [ -f "$src/$inc" ] || [ -f "$src/$dir/$inc" ]; then
                echo "$rel includes $written: include a header of the project in quotes, by its path from src/"; bad=1
            fi
            continue
        fi
        case "/$inc/" in
            */./* | */../*)
                echo "$rel includes $written: include a header of the project by its path from src/, not from the file"; bad=1
                continue ;;
        esac
        if [ ! -f "$src/$inc" ] && [ -f "$src/$dir/$inc" ]; then
            echo "$rel includes $written: include a header of the project by its path from src/ (\"$dir/$inc\")"; bad=1
            continue
        fi
        [[ "$inc" == */* ]] || continue
        folder_of "$inc"
        to="$folder"
        [ "$to" = "$from" ] && continue
        layer_of "$to"
        if [ -z "$level" ]; then
            [ -e "$src/$inc" ] || continue # not one of ours
            echo "$rel includes \"$inc\": folder $to is not in the include order"; bad=1
        elif [ "$level" -ge "$from_layer" ]; then
            echo "$rel includes \"$inc\": $from may not include $to"; bad=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\("[^"]*"\|<[^>]*>\).*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $bad
