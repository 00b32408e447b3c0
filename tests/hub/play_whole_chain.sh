#!/usr/bin/env bash
# play_whole_chain.sh GAME SCRIPT: plays SCRIPT from the home scene on a fresh preference store,
# headless at seed 1 in a 720 x 1280 window (the script's points and times hold for that run
# only). Passes when every game of the chain was won in turn and golf handed over to game 1:
# - the script's dump won-NN.json, taken just before each NEXT, is in game NN with its win
#   panel shown (golf's own panel saying "IN THE HOLE!"), the fail panel hidden, and the NEXT
#   button drawn under the tap that follows;
# - the run ends in game 1 with the chain counted fifteen levels on and each game's own level
#   moved on in the store.
set -u
game=$1; script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --seed 1 --size 720x1280 --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; tail -n 40 "$dir/log"; exit 1; }
failed=0
fail() { echo "$*"; failed=1; }
shown() { jq -e --arg n "$2" '[.. | objects | select(.name? == $n and .active == true)] | length > 0' \
  "$1" > /dev/null; }
for n in $(seq 1 15); do
  dump=$(printf '%s/won-%02d.json' "$dir" "$n")
  [ -s "$dump" ] || { fail "game $n: no dump before its NEXT"; continue; }
  index=$(jq -r '.buildIndex' "$dump")
  [ "$index" = "$n" ] || { fail "game $n: the run was in build index $index"; continue; }
  shown "$dump" LevelFailed && fail "game $n: the fail panel shows"
  if [ "$n" = 15 ]; then
    title=$(jq -r '[.. | objects | select(.name? == "GameOverPanel" and .active == true)
      | .. | objects | select(.name? == "Title" and .drawn == true) | .text] | join(",")' "$dump")
    [ "$title" = "IN THE HOLE!" ] || fail "game 15: golf's panel says '$title'"
    button=GameOverPanelButton
  else
    shown "$dump" LevelComplete || fail "game $n: the win panel does not show"
    button=NextButton
  fi
  read -r x y < <(awk -v f="won-$(printf %02d "$n").json" \
    '$2 == "dump" && $3 == f { found = 1; next } found && $2 == "tap" { print $3, $4; exit }' \
    "$script")
  jq -e --arg b "$button" --argjson x "${x:-0}" --argjson y "${y:-0}" \
    '[.. | objects | select(.name? == $b and .drawn == true) | .rect
      | select($x >= .[0] and $x <= .[0] + .[2] and $y >= .[1] and $y <= .[1] + .[3])]
      | length > 0' "$dump" > /dev/null || fail "game $n: the tap at $x $y misses its NEXT"
done
index=$(jq -r '.buildIndex' "$dir/end.json" 2>/dev/null)
[ "$index" = 1 ] || fail "after golf the run is in build index ${index:-none}, not game 1"
# Each game's own progress key as its first win leaves it; LevelNumber counts the chain's level.
for pair in LevelName=1 LevelNumber=16 BallPump=1 FingerRotation=1 LevelNo=2 ArcadeBBStatic=2 \
  CardRotate=1 BaseBallLevel=1 AxeLevel=1 BallSortLevel=1 FootBallShoot=1 ArcadeBBMultiple=2 \
  Archer=1 PointsToWin=2 Level=1; do
  key=${pair%%=*}; value=${pair#*=}
  stored=$(jq -r --arg k "$key" '.[$k] // "none"' "$dir/prefs.json")
  [ "$stored" = "$value" ] || fail "the store holds $key = $stored, expected $value"
done
[ "$failed" = 0 ] && exit 0
tail -n 40 "$dir/log"; exit 1
