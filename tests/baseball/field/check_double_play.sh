#!/usr/bin/env bash
# check_double_play.sh GAME SCRIPT RUNDIR: plays the scene "FieldView" with seed 7 at 1280x720
# from the script (the developer call of the double play, then a picture) in RUNDIR at the fixed
# frame time, drawing offscreen, and checks that the play went from second to first and ended
# with two outs and first base empty, and that the picture was drawn after the force at second
# and before the ball reached first. The picture stays in RUNDIR for a person to look at.
set -u
game=$1; script=$2; run=$3
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
cp "$script" script.txt
"$game" --headless --scene FieldView --seed 7 --size 1280x720 --data-dir "$run/home" \
  --input script.txt --screenshot last.png 2>log.txt || { echo "the run failed:"; tail -20 log.txt; exit 1; }
grep -qF "FieldViewPlays: play over at base 1, 2 outs, first base empty" log.txt ||
  { echo "no double play:"; grep FieldViewPlays log.txt; exit 1; }
at() { sed -n "s/.*FieldViewPlays: ball at base $1 at \([0-9.]*\) s.*/\1/p" log.txt | head -1; }
second=$(at 2); first=$(at 1)
shot=$(awk '$2 == "screenshot" { print $1; exit }' script.txt)
picture=$(awk '$2 == "screenshot" { print $3; exit }' script.txt)
[ -n "$second" ] && [ -n "$first" ] || { echo "the ball did not go to second, then first"; exit 1; }
awk -v s="$second" -v f="$first" -v t="$shot" 'BEGIN { exit !(s < t && t < f) }' ||
  { echo "the picture at $shot s is not between second ($second s) and first ($first s)"; exit 1; }
[ -s "$picture" ] || { echo "no picture $picture"; exit 1; }
grep "FieldViewPlays" log.txt
