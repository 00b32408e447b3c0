#!/usr/bin/env bash
# play_arcade.sh GAME SCENE SCRIPT SCORE [KEY=VALUE...]: plays SCRIPT in SCENE on a fresh
# preference store and passes when the run's last dump shows the stage score SCORE (as the score
# label, three digits) and every KEY holds VALUE in the store afterwards. When ARCADE_PREFS
# names a file, the store starts as that file.
set -u
game=$1; scene=$2; script=$3; want=$4; shift 4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
[ -n "${ARCADE_PREFS:-}" ] && cp "$ARCADE_PREFS" "$dir/prefs.json"
(cd "$dir" && "$game" --headless --scene "$scene" --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
# The score label is the text of the "Value" child of the object named "Score".
score=$(tr -d ' \n' < "$dir/end.json" | grep -o '"name":"Score".\{0,600\}' |
  grep -o '"name":"Value"[^}]*"text":"[0-9]*"' | head -1 | grep -o '[0-9]*"$' | tr -d '"')
[ -n "$score" ] && [ "$((10#$score))" = "$want" ] || { echo "the score shows ${score:-nothing}, expected $want"; cat "$dir/log"; exit 1; }
for pair in "$@"; do
  key=${pair%%=*}; value=${pair#*=}
  grep -qE "\"$key\": $value(,|$)" "$dir/prefs.json" || {
    echo "expected $key = $value, the store holds:"; cat "$dir/prefs.json"; exit 1; }
done
exit 0
