#!/usr/bin/env bash
# check_shops.sh GAME SCRIPT RUNDIR SIZE: starts a career from "loading" (through the first-time
# tutorial), gives it 100000 coins and 500 chips, then plays the shop script in a window of SIZE
# drawn offscreen, and checks that every screenshot was written and that the saved career holds
# each purchase: the PRO DRAFT's 150 chips, bat 3 owned and worn for 6000 coins, and the first
# hitting coach level for 400 coins.
set -u
game=$1; script=$2; run=$3; size=$4
w=${size%x*}; h=${size#*x}
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
play() {
  "$game" --scene loading --seed 3 --size "$size" --data-dir "$run/home" --input "$1" 2>>log.txt ||
    { echo "the run of $1 failed:"; cat log.txt; exit 1; }
}
# The tutorial's three panels share one button, low on the screen.
tap="$((w / 2)) $((h / 2 - h * 182 / 480))"
printf '1.0 tap %s\n2.2 tap %s\n3.4 tap %s\n4.5 quit\n' "$tap" "$tap" "$tap" > tutorial.txt
play tutorial.txt
prefs=home/prefs.json
jq '.MyTeamData |= (fromjson | .money = 100000 | .gem = 500 | .coachLevel = 3 | tojson)' $prefs > p.json &&
  mv p.json $prefs || { echo "no career to give coins to"; exit 1; }
play "$script"
for shot in $(sed -n 's/^[0-9.]* screenshot \(.*\)$/\1/p' "$script"); do
  [ -s "$shot" ] || { echo "no screenshot $shot"; exit 1; }
done
career() { jq -r ".MyTeamData | fromjson | $1" $prefs; }
[ "$(career .gem)" = 350 ] || { echo "the pack's chips were not saved: gem $(career .gem)"; exit 1; }
[ "$(career .bat)" = 3 ] && [ "$(career '.batItem[3]')" = true ] ||
  { echo "bat 3 is not owned and worn: bat $(career .bat)"; exit 1; }
[ "$(career .rosterData.HittingCoach)" = 1 ] ||
  { echo "the hitting coach was not raised: $(career .rosterData.HittingCoach)"; exit 1; }
[ "$(career .money)" = 93600 ] || { echo "coins left: $(career .money), not 93600"; exit 1; }
echo "pack, bat and upgrade bought; the saved career holds each"
