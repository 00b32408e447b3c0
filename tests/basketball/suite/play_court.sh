#!/usr/bin/env bash
# play_court.sh GAME SCRIPT SHOTS MIN_GOALS: plays SCRIPT on the suite's test court at 720x1280
# and passes when the label of the run's last dump counts SHOTS shots and at least MIN_GOALS goals.
set -u
game=$1; script=$2; shots=$3; least=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --scene SuiteCourt --size 720x1280 --data-dir "$dir" \
  --input "$script" > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
label=$(grep -o '"text": *"[0-9]* / [0-9]*[^"]*"' "$dir/end.json" | head -1 | sed 's/.*"text": *"//')
goals=$(echo "$label" | awk '{print $1}'); taken=$(echo "$label" | awk '{print $3}')
[ "${taken:-}" = "$shots" ] && [ "${goals:-0}" -ge "$least" ] ||
  { echo "the label reads '${label:-nothing}', expected $least+ goals of $shots shots"; cat "$dir/log"; exit 1; }
exit 0
