#!/usr/bin/env bash
# check_shell.sh GAME SCRIPT RUNDIR SIZE [full]: plays the career shell from "loading" with the
# script, in a window of SIZE drawn offscreen, and checks what the player did: every screenshot
# of the script was written; with "full", the dumps show the main menu after the tutorial, the
# play menu, the main menu again after Escape, and the settings dialog closed, and the save holds
# the finished tutorial and the music volume the slider was left at.
set -u
game=$1; script=$2; run=$3; size=$4; full=${5:-}
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
"$game" --scene loading --seed 3 --size "$size" --data-dir "$run/home" --input "$script" \
  2>log.txt || { echo "the run failed:"; cat log.txt; exit 1; }
for shot in $(sed -n 's/^[0-9.]* screenshot \(.*\)$/\1/p' "$script"); do
  [ -s "$shot" ] || { echo "no screenshot $shot"; exit 1; }
done
[ -z "$full" ] && exit 0
shown() { grep -A3 "\"name\": \"$2\"" "$1" | grep -q '"active": true'; }
for dump in main play back closed; do
  grep -q '"scene": "menu"' $dump-dump.json || { echo "$dump: not in the scene menu"; exit 1; }
done
shown main-dump.json MainMenu || { echo "the main menu does not show"; exit 1; }
shown main-dump.json bg && { echo "the tutorial overlay still shows"; exit 1; }
shown play-dump.json KickMenu || { echo "PLAY did not open the play menu"; exit 1; }
shown back-dump.json MainMenu || { echo "Escape did not return to the main menu"; exit 1; }
grep -q 'DialogSetting' closed-dump.json && { echo "the settings dialog is still open"; exit 1; }
prefs=home/prefs.json
grep -q '\\"firstMain\\":true' $prefs || { echo "the tutorial flag was not saved"; exit 1; }
grep -q '\\"musicOn\\":136' $prefs || { echo "the music volume was not saved"; exit 1; }
echo "tutorial, play menu, back, settings and music volume: as the player left them"
