#!/usr/bin/env bash
# check_match.sh GAME SCRIPT RUNDIR SIZE SEED [LINE...]: plays the scene "MatchScreen" with the
# seed from the script (its taps written for 1280x720, scaled to SIZE) in RUNDIR at the fixed
# frame time, drawing offscreen, and checks that the log holds every LINE, that the script's
# last button went on to "loading", and that the script's screenshots were drawn; they stay in
# RUNDIR for a person to look at.
set -u
game=$1; script=$2; run=$3; size=$4; seed=$5; shift 5
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
height=${size#*x}
awk -v f="$height" '$2 == "tap" { printf "%s tap %d %d\n", $1, $3 * f / 720, $4 * f / 720; next }
  { print }' "$script" > script.txt
"$game" --headless --scene MatchScreen --seed "$seed" --size "$size" --data-dir "$run/home" \
  --input script.txt --screenshot last.png 2>log.txt || { echo "the run failed:"; tail -20 log.txt; exit 1; }
for line in "$@"; do
  grep -qF "$line" log.txt || { echo "the log lacks: $line"; exit 1; }
done
grep -q '"scene": "loading"' match-dump.json || { echo "not back in the scene loading"; exit 1; }
for shot in $(awk '$2 == "screenshot" { print $3 }' script.txt); do
  [ -s "$shot" ] || { echo "no screenshot $shot"; exit 1; }
done
grep "MatchScreenDemo" log.txt
