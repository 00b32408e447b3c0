#!/usr/bin/env bash
# hand_over.sh GAME SCRIPT FROM TO KEY=VALUE...: plays SCRIPT in scene FROM on a fresh
# preference store and passes when every KEY holds VALUE afterwards and the run ended in build
# index TO. While no scene holds TO yet, the run must stay in FROM after exactly one error line
# naming TO.
set -u
game=$1; script=$2; from=$3; want=$4; shift 4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --scene "$from" --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
for pair in "$@"; do
  key=${pair%%=*}; value=${pair#*=}
  if ! grep -q "\"$key\": *$value\b" "$dir/prefs.json"; then
    echo "expected $key = $value in the store:"; cat "$dir/prefs.json"; cat "$dir/log"; exit 1
  fi
done
index=$(grep -o '"buildIndex": *-\?[0-9]*' "$dir/end.json" | grep -o -- '-\?[0-9]*$')
if "$game" --list-scenes | grep -q "^$want "; then
  [ "$index" = "$want" ] && exit 0
  echo "ended in build index $index, expected $want"; cat "$dir/log"; exit 1
fi
errors=$(grep -c "Scene '$want' couldn't be loaded" "$dir/log")
[ "$index" = "$from" ] && [ "$errors" = 1 ] && exit 0
echo "no scene $want yet: expected to stay in $from with one error line, got $index and $errors"
cat "$dir/log"; exit 1
