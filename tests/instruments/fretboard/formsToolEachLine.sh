#!/bin/bash
# Talks to the forms tool as a script would: each answer must arrive while standard input is still open.
set -euo pipefail
tool=$1

coproc FORMS { "$tool"; }
ask() {
    local command=$1 expected=$2 answer
    printf '%s\n' "$command" >&"${FORMS[1]}"
    if ! read -r -t 20 answer <&"${FORMS[0]}"; then
        echo "no answer within 20 s to: $command"
        exit 1
    fi
    if [[ $answer != "$expected" ]]; then
        echo "$command: answered '$answer', expected '$expected'"
        exit 1
    fi
}

ask "chordform C 0 0 3" "4:3=C(48) 3:2=E(52) 2:0=G(55) 1:1=C(60) 0:0=E(64) | complete=1 good=1 | barre=none | mutes=none"
ask "chordform H 0 0 3" "error: not a chord root: 'H' (C Cs Df D Ds Ef E F Fs Gf G Gs Af A As Bf B)"
ask "scaleform Es 9 0 4" "error: needs three accidentals"
pid=$FORMS_PID
eval "exec ${FORMS[1]}>&-"
wait "$pid"
echo "forms tool: answered each line at once and ended with standard input"
