#!/usr/bin/env bash
# play_full_game.sh GAME SCRIPT: plays SCRIPT on the bowling game's full-game lane on a fresh
# preference store and passes when the game reached its end with the result panel shown and
# its final score stored as the best score, one game played, and the score's hundreds, tens and
# units in the labels ending in 1, 2 and 3.
set -u
game=$1; script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --scene BowlingFullGame --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
fail() { echo "$1"; cat "$dir/log"; exit 1; }
grep -q "GAMEOVER" "$dir/log" || fail "the game did not end"
score=$(grep -o "score [0-9]*" "$dir/log" | tail -1 | grep -o "[0-9]*$")
prefs=$(cat "$dir/prefs.json")
echo "$prefs" | grep -q "\"best_score\": $score," || fail "best score $score not stored: $prefs"
echo "$prefs" | grep -q '"play_times": 1,' || fail "one game not recorded: $prefs"
shown=$(grep -A1 '"name": "GUI_TEXTURE_bg_gameover",' "$dir/end.json" | grep -o '"active": [a-z]*')
[ "$shown" = '"active": true' ] || fail "the result panel is not shown"
digit() { grep -A12 "\"name\": \"GUI_TEXT_SCORE_$1\"," "$dir/end.json" | grep -m1 -o '"text": "[0-9]*"' | grep -o '[0-9]*'; }
digits="$(digit 1)$(digit 2)$(digit 3)"
[ "$digits" = "$(printf %03d "$score")" ] || fail "the final score reads $digits, not $score"
