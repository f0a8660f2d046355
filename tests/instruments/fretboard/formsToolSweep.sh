#!/bin/bash
# Every chord window Explore Chords offers (22 types x 17 roots x 17 windows) and every scale form of Explore Scales
# (16 types in each of the 15 keys, 16 five-fret windows): the forms tool answers each with one line and no error.
set -euo pipefail
tool=$1
roots=(C Cs Df D Ds Ef E F Fs Gf G Gs Af A As Bf B)
# The tonic of each scale type in each key, as Explore Scales finds it (the key's major tonic moved by the type).
keys=(Cf Gf Df Af Ef Bf F C G D A E B Fs Cs)
commands=$(mktemp)
answers=$(mktemp)
trap 'rm -f "$commands" "$answers"' EXIT
{
    for type in $(seq 0 21); do
        for root in "${roots[@]}"; do
            echo "chordform $root $type 0 4"
            for low in $(seq 1 16); do
                echo "chordform $root $type $low $((low + 3))"
            done
        done
    done
} >"$commands"
chords=$(wc -l <"$commands")
# The scale sweep needs each type's tonic in each key: the theory tool knows them.
theory=$2
for key in "${keys[@]}"; do
    for type in $(seq 0 15); do
        echo "truetonic $key $type"
    done
done | "$theory" >"$answers"
paste -d' ' <(for key in "${keys[@]}"; do for type in $(seq 0 15); do echo "$type"; done; done) "$answers" |
    while read -r type tonic; do
        for low in $(seq 0 15); do
            echo "scaleform ${tonic%%[0-9]*} $type $low $((low + 4))"
        done
    done >>"$commands"
total=$(wc -l <"$commands")
start=$(date +%s%N)
"$tool" <"$commands" >"$answers"
end=$(date +%s%N)
lines=$(wc -l <"$answers")
errors=$(grep -c '^error' "$answers" || true)
echo "forms tool: $total commands ($chords chord windows) answered in $(((end - start) / 1000000)) ms"
if [[ $lines -ne $total ]]; then
    echo "answered $lines lines for $total commands"
    exit 1
fi
if [[ $errors -ne 0 ]]; then
    paste -d'\t' "$commands" "$answers" | grep $'\terror' | head
    exit 1
fi
