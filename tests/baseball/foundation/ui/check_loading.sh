#!/usr/bin/env bash
# check_loading.sh GAME SCRIPT RUNDIR TIPS [SCREENSHOT [SIZE]]: runs the scene "loading" from the
# script in RUNDIR and checks its dump: the scene is "loading" and both tip labels show a
# title and a text written in TIPS. With SCREENSHOT it also draws the last frame to that file, in
# a window of SIZE (WxH) when given.
set -u
game=$1; script=$2; run=$3; tips=$4; shot=${5:-}; size=${6:-}
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
args=(--headless --scene loading --seed 3 --data-dir "$run/home" --input "$script")
[ -n "$shot" ] && args+=(--screenshot "$shot")
[ -n "$size" ] && args+=(--size "$size")
"$game" "${args[@]}" 2>log.txt || { echo "the run failed:"; cat log.txt; exit 1; }
[ -s loading-dump.json ] || { echo "no dump"; exit 1; }
grep -q '"scene": "loading"' loading-dump.json || { echo "not on the scene loading"; exit 1; }
for label in labelTitle labelTips; do
  text=$(grep -A10 "\"name\": \"$label\"" loading-dump.json | sed -n 's/.*"text": "\(.*\)",\{0,1\}$/\1/p' | head -1)
  [ -n "$text" ] || { echo "$label shows nothing"; exit 1; }
  grep -qF "\"$text\"" "$tips" || { echo "$label shows '$text', not a tip"; exit 1; }
  echo "$label: $text"
done
if [ -n "$shot" ]; then
  [ -s "$shot" ] || { echo "no screenshot"; exit 1; }
fi
