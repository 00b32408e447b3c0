#!/usr/bin/env bash
# play_lane.sh GAME SCRIPT PANEL THROWS: plays SCRIPT in the bowling lane (build index 14) on a
# fresh preference store and passes when the run counted THROWS throws and ends with the chain's
# panel PANEL (LevelComplete or LevelFailed) shown and the other one hidden.
set -u
game=$1; script=$2; panel=$3; throws=$4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --scene 14 --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
counted=$(grep -c "IN INTEGRATE " "$dir/log")
[ "$counted" = "$throws" ] || { echo "counted $counted throws, expected $throws"; cat "$dir/log"; exit 1; }
shown() { grep -A1 "\"name\": \"$1\"," "$dir/end.json" | grep -o "\"active\": [a-z]*" | grep -o "[a-z]*$"; }
other=LevelComplete; [ "$panel" = LevelComplete ] && other=LevelFailed
[ "$(shown "$panel")" = true ] && [ "$(shown "$other")" = false ] && exit 0
echo "expected $panel shown and $other hidden: $panel $(shown "$panel"), $other $(shown "$other")"
cat "$dir/log"; exit 1
