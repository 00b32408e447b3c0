#!/usr/bin/env bash
# lose_shootout.sh GAME SCRIPT: plays SCRIPT in the shoot-out (build index 12) with seed 1 on a
# fresh preference store. Passes when the run ends on the chain's fail panel, the win panel
# hidden, the result reading "You Lose".
set -u
game=$1; script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --seed 1 --scene 12 --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
panel() { grep -A1 "\"name\": \"$1\"" "$dir/end.json" | grep -o '"active": [a-z]*' | head -1; }
[ "$(panel LevelFailed)" = '"active": true' ] || { echo "no fail panel"; cat "$dir/log"; exit 1; }
[ "$(panel LevelComplete)" = '"active": false' ] || { echo "the win panel shows"; exit 1; }
grep -q '"text": "You Lose"' "$dir/end.json" || { echo "no loss in the result"; exit 1; }
