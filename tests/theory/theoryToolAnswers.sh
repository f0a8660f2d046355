#!/bin/bash
# Feeds the commands of a cases file to the theory tool in one go and compares its answers with the expected ones.
# Cases file: "# comment" and blank lines are skipped; a "> command" line (a lone ">" is the empty command) is
# followed by the one line the tool must answer.
set -euo pipefail
tool=$1
cases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v commands="$work/commands" -v expected="$work/expected" '
    /^#/ || /^$/ { next }
    /^>/ { sub(/^> ?/, ""); print > commands; next }
    { print > expected }' "$cases"

"$tool" <"$work/commands" >"$work/answers"
if ! diff -u "$work/expected" "$work/answers"; then
    echo "theory tool: answers differ (- expected, + answered)"
    exit 1
fi
echo "theory tool: $(wc -l <"$work/commands") commands answered as expected"
