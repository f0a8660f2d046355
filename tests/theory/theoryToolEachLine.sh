#!/bin/bash
# Talks to the theory tool as a script would: each answer must arrive while standard input is still open.
set -euo pipefail
tool=$1

coproc THEORY { "$tool"; }
ask() {
    local command=$1 expected=$2 answer
    printf '%s\n' "$command" >&"${THEORY[1]}"
    if ! read -r -t 10 answer <&"${THEORY[0]}"; then
        echo "no answer within 10 s to: $command"
        exit 1
    fi
    if [[ $answer != "$expected" ]]; then
        echo "$command: answered '$answer', expected '$expected'"
        exit 1
    fi
}

ask "note Cs4" "Cs4(61)"
ask "interval F B" "A4 6"
ask "scale Es 9" "error: needs three accidentals"
ask "chord Df4 10" "Df4(61) Ff4(64) Aff4(67) Cff5(70)"
pid=$THEORY_PID
eval "exec ${THEORY[1]}>&-"
wait "$pid"
echo "theory tool: answered each line at once and ended with standard input"
