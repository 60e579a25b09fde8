#!/usr/bin/env bash
# Checks that the design system knows no application: a file of <src>/design includes, of the
# folders of the application, only the value headers of model listed in the "design-model" block
# of <src>/design/README.md (one header a line), and nothing of reading, search, agent, judging,
# app or ui. Relative ("../model/Topic.h") and angle-bracket includes of those folders count too.
# Prints every include that breaks the rule and exits 1 when there is one.
#   tools/check-design.sh <src folder>
#   tools/check-design.sh --self-test     (proves that planted faults are caught)
set -euo pipefail

if [ "${1:-}" = "--self-test" ]; then
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    mkdir -p "$tree/design" "$tree/model"
    printf '# Design\n\n```design-model\nmodel/Colour.h\n```\n' > "$tree/design/README.md"
    printf '#include "design/Button.h"\n#include "model/Colour.h"\n#include "platform/Motion.h"\n#include <QWidget>\n' \
        > "$tree/design/Button.h"
    printf '#include "model/Topic.h"\n#include "reading/WebFetch.h"\n#include <search/Engine.h>\n' > "$tree/design/Row.h"
    printf '#include "../app/AppContext.h"\n#include "ui/common/Card.h"\n#include "agent/Tool.h"\n#include "judging/Judge.h"\n' \
        > "$tree/design/Row.cpp"
    if out=$("$0" "$tree" 2>&1); then
        echo "self-test: the planted faults were not caught"; exit 1
    fi
    for fault in 'design/Row.h includes "model/Topic.h"' 'design/Row.h includes "reading/WebFetch.h"' \
                 'design/Row.h includes "search/Engine.h"' 'design/Row.cpp includes "../app/AppContext.h"' \
                 'design/Row.cpp includes "ui/common/Card.h"' 'design/Row.cpp includes "agent/Tool.h"' \
                 'design/Row.cpp includes "judging/Judge.h"'; do
        grep -qF "$fault" <<<"$out" || { echo "self-test: not reported: $fault; got: $out"; exit 1; }
    done
    [ "$(grep -c includes <<<"$out")" = 7 ] || { echo "self-test: allowed includes reported: $out"; exit 1; }
    rm "$tree/design/Row.h" "$tree/design/Row.cpp"
    "$0" "$tree" >/dev/null || { echo "self-test: a clean tree was refused"; exit 1; }
    echo "self-test passed"
    exit 0
fi

src="${1:?usage: check-design.sh <src folder>}"
declare -A allowed
while read -r header; do
    [ -n "$header" ] && allowed[$header]=1
done < <(sed -n '/^```design-model$/,/^```$/{/^```/d;p}' "$src/design/README.md")

bad=0
while IFS= read -r -d '' file; do
    rel="${file#"$src"/}"
    while IFS= read -r inc; do
        path="$inc"
        while [[ "$path" == ../* || "$path" == ./* ]]; do path="${path#*/}"; done
        case "$path" in
            model/*)
                [ -n "${allowed[$path]:-}" ] ||
                    { echo "$rel includes \"$inc\": design may include only the value headers of model listed in design/README.md"; bad=1; } ;;
            reading/* | search/* | agent/* | judging/* | app/* | ui/*)
                echo "$rel includes \"$inc\": design may not include ${path%%/*}"; bad=1 ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\([^">]*\)[">].*/\1/p' "$file")
done < <(find "$src/design" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $bad
