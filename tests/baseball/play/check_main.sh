#!/usr/bin/env bash
# check_main.sh GAME SCRIPT SHOTS RUNDIR SIZE SEED: plays the scene "main" with SEED from the
# script (its taps written for 1280x720, scaled to SIZE) and the screenshots of SHOTS in RUNDIR at
# the fixed frame time, drawing offscreen, and checks
# that the game ended on the game-end dialog, that its button went back to the career shell
# through "loading", and that the script's screenshots (the pitcher's card, the batting view
# with the pitch in flight, the game-end dialog) were drawn; they stay in RUNDIR for a person to
# look at.
set -u
game=$1; script=$2; shots=$3; run=$4; size=$5; seed=$6
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
height=${size#*x}
awk -v f="$height" '$2 == "tap" { printf "%s tap %d %d\n", $1, $3 * f / 720, $4 * f / 720; next }
  !/^#/ { print }' "$script" "$shots" | sort -s -g -k1,1 > script.txt
"$game" --headless --scene main --seed "$seed" --size "$size" --data-dir "$run/home" \
  --input script.txt --screenshot last.png 2>log.txt || { echo "the run failed:"; tail -20 log.txt; exit 1; }
grep -qF "GameplayManager: game over" log.txt || { echo "the game did not end"; exit 1; }
grep -qF "First FirstQuickGameFinish" log.txt || { echo "the game-end button was not pressed"; exit 1; }
grep -q '"scene": "\(loading\|menu\)"' main-dump.json || { echo "not back in the career shell"; exit 1; }
for shot in $(awk '$2 == "screenshot" { print $3 }' script.txt); do
  [ -s "$shot" ] || { echo "no screenshot $shot"; exit 1; }
done
grep "GameplayManager: \(end of\|game over\)" log.txt
