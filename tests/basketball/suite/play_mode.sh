#!/usr/bin/env bash
# play_mode.sh GAME SCRIPT PANEL [SCENE [PREFS]]: plays SCRIPT from SCENE (the suite's mode
# picker by default) with the stored PREFS (by default a returning player, the tutorial done)
# at 720x1280 (or $SIZE) with the seed 1 (or $SEED) and passes when the scene dump the script
# ends with shows the object PANEL active.
set -u
game=$1; script=$2; panel=$3; scene=${4:-SuiteModes}; prefs=${5:-'{"New_Guide": 0}'}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo "$prefs" > "$dir/prefs.json"
(cd "$dir" && "$game" --headless --scene "$scene" --size "${SIZE:-720x1280}" --data-dir "$dir" --seed "${SEED:-1}" \
  --input "$script" > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
grep -A1 "\"name\": \"$panel\"" "$dir/end.json" | grep -q '"active": true' ||
  { echo "$panel is not showing at the end"; tail -20 "$dir/log"; exit 1; }
exit 0
