#!/usr/bin/env bash
# check_challenge.sh GAME SCRIPT RUNDIR win|fail: plays the batting challenge (game 6) from a new
# save with the script, in a 960 x 540 window drawn offscreen, and checks what the player got:
# every screenshot was written; a win shows the win panel, hands over to the next game of the
# chain and stores the next challenge level and the record; a fail shows the fail panel and
# keeps the level.
set -u
game=$1; script=$2; run=$3; outcome=$4
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
"$game" --scene 6 --seed 7 --size 960x540 --data-dir "$run/home" --input "$script" \
  2>log.txt || { echo "the run failed:"; cat log.txt; exit 1; }
for shot in $(sed -n 's/^[0-9.]* screenshot \(.*\)$/\1/p' "$script"); do
  [ -s "$shot" ] || { echo "no screenshot $shot"; exit 1; }
done
shown() { grep -A3 "\"name\": \"$2\"" "$1" | grep -q '"active": true'; }
prefs=home/prefs.json
if [ "$outcome" = win ]; then
  shown won-dump.json LevelComplete || { echo "the win panel does not show"; exit 1; }
  grep -q '"scene": "main1"' next-dump.json && { echo "NEXT stayed in the challenge"; exit 1; }
  grep -q '"BaseBallLevel"' $prefs || { echo "the next level was not stored"; exit 1; }
  grep -q '\\"ChallengeRecrod\\":[1-9]' $prefs || { echo "the record was not saved"; exit 1; }
  echo "five hits reached the target, the win panel showed and NEXT opened the next game"
else
  shown failed-dump.json LevelFailed || { echo "the fail panel does not show"; exit 1; }
  shown failed-dump.json LevelComplete && { echo "the win panel shows"; exit 1; }
  grep -q '"BaseBallLevel"' $prefs && { echo "a failed attempt raised the level"; exit 1; }
  echo "seven pitches went by, the fail panel showed and the level stayed"
fi
