#!/usr/bin/env bash
# kill_after_level.sh GAME SCRIPT: plays the tube sort with SCRIPT (a win, then a long idle),
# kills the run without warning once the level result is on disk, and passes when the store
# read back holds the result: nothing played before a kill is lost.
set -u
game=$1; script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --scene 8 --data-dir "$dir" --input "$script" >"$dir/log" 2>&1 &
pid=$!
for _ in $(seq 200); do
  grep -q '"LevelNumber": 2' "$dir/prefs.json" 2>/dev/null && break
  sleep 0.05
done
if ! kill -9 "$pid" 2>/dev/null; then
  echo "the run ended before the kill"; cat "$dir/log"; exit 1
fi
wait "$pid" 2>/dev/null
if grep -q '"LevelNumber": 2' "$dir/prefs.json" 2>/dev/null; then exit 0; fi
echo "the level result was not on disk before the kill:"; cat "$dir/prefs.json" "$dir/log"
exit 1
