#!/usr/bin/env bash
# play_match.sh GAME SCRIPT PANEL WON LOST: plays SCRIPT on the tennis court (build index 13) on a
# fresh preference store and passes when the run counted WON points for the player and LOST for
# the opponent and ends with the chain's panel PANEL (LevelComplete or LevelFailed) shown and
# the other one hidden.
set -u
game=$1; script=$2; panel=$3; won=$4; lost=$5
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --scene 13 --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
w=$(grep -c "POINT WON " "$dir/log"); l=$(grep -c "POINT LOST " "$dir/log")
[ "$w" = "$won" ] && [ "$l" = "$lost" ] || {
  echo "counted $w won and $l lost points, expected $won and $lost"; cat "$dir/log"; exit 1; }
shown() { grep -A1 "\"name\": \"$1\"," "$dir/end.json" | grep -o "\"active\": [a-z]*" | grep -o "[a-z]*$"; }
other=LevelComplete; [ "$panel" = LevelComplete ] && other=LevelFailed
[ "$(shown "$panel")" = true ] && [ "$(shown "$other")" = false ] && exit 0
echo "expected $panel shown and $other hidden: $panel $(shown "$panel"), $other $(shown "$other")"
cat "$dir/log"; exit 1
