#!/bin/bash
# The monkey's long run. For each seed a random player, who goes away and closes the game now and then, plays a new save
# and a save that the bot has played a few battles on. After every thousand actions the bot must get home and, once
# there is energy, start a battle. A crash, a logged error, a holding below zero or a hang fails that run.
#
#   tools/monkey.sh [SEEDS [ACTIONS [JOBS]]]      e.g. tools/monkey.sh 20 5000 4: 200,000 actions in all
#
# SEEDS is a count from 1, or FIRST-LAST. ACTIONS is for each of the two saves of a seed. It runs the sanitize build of playtest, or $PLAYTEST, and keeps the
# logs and saves in build/monkey.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-20}
[[ $seeds == *-* ]] || seeds=1-$seeds
first=${seeds%-*} last=${seeds#*-}
actions=${2:-5000}
jobs=${3:-4}
export playtest=${PLAYTEST:-$root/build/sanitize/playtest} out=$root/build/monkey actions
export pieces=$root/tests/playtest/scripts/pieces
# Longer than any run should take, so that a hang ends.
export limit=1800
[ -x "$playtest" ] || { echo "no $playtest: build it first" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"

# run SEED new|advanced
run() {
    local seed=$1 kind=$2 name=$1-$2 status=0 chunk=1000 left
    local saves=$out/$name.save log=$out/$name.log
    {
        if [ "$kind" = advanced ]; then
            timeout $limit "$playtest" --seed "$seed" --save-dir "$saves" - <<<"bot $((2 + seed % 9))
report" || status=$?
        fi
        # A day on, so that the clock doesn't go back.
        ((status != 0)) || for ((left = actions; left > 0; left -= chunk)); do
            printf 'monkey %d leaving\ninclude "%s"\nreport\n' $((left < chunk ? left : chunk)) \
                "$pieces/back_to_battle.play"
        done | timeout $limit "$playtest" --seed "$seed" --save-dir "$saves" --date 2026-03-03T12:00:00Z - ||
            status=$?
    } >"$log" 2>&1
    ((status == 124)) && echo "HANG: no end in $limit s" >>"$log"
    echo "$name $([ $status = 0 ] && echo passed || echo "FAILED ($status)")"
    return 0
}
export -f run

start=$(date +%s)
for ((seed = first; seed <= last; ++seed)); do printf '%d new\n%d advanced\n' $seed $seed; done |
    xargs -P "$jobs" -L 1 bash -c 'run "$@"' _ | tee "$out/results.txt"
failed=$(grep -c FAILED "$out/results.txt" || true)
grep -h '^monkey:' "$out"/*.log | awk -v runs="$((2 * (last - first + 1)))" -v failed="$failed" -v seconds=$(($(date +%s) - start)) '
    { actions += $2; absences += $4; relaunches += $6; days += $8 }
    END { printf "%d runs, %d failed: %d actions, %d absences, %d relaunches, %.0f days away, in %d s\n",
          runs, failed, actions, absences, relaunches, days, seconds }'
[ "$failed" = 0 ]
