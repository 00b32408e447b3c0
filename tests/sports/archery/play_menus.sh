#!/usr/bin/env bash
# play_menus.sh GAME SCENE SCRIPT END KEY=VALUE...: plays SCRIPT from the scene named SCENE on a
# fresh preference store. Passes when the run ends in the scene named END and every KEY holds
# VALUE (the value "none": the key is not stored).
set -u
game=$1; scene=$2; script=$3; want=$4; shift 4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --size 540x960 --scene "$scene" --data-dir "$dir" \
  --input "$script" > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
grep -q "\"scene\": \"$want\"" "$dir/end.json" || {
  echo "expected to end in $want:"; grep -o '"scene": "[^"]*"' "$dir/end.json"; cat "$dir/log"; exit 1; }
for pair in "$@"; do
  key=${pair%%=*}; value=${pair#*=}
  if [ "$value" = none ]; then
    ! grep -q "\"$key\":" "$dir/prefs.json" && continue
  elif grep -qE "\"$key\": $value(,|$)" "$dir/prefs.json"; then
    continue
  fi
  echo "expected $key = $value, the store holds:"; cat "$dir/prefs.json"; exit 1
done
