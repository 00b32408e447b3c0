#!/usr/bin/env bash
# second_copy.sh GAME: while one copy of the game runs on a data folder, a second copy on the
# same folder says so, saves nothing, leaves the first copy's store as it was and ends with
# exit code 4 (progress not saved).
set -u
game=$1
dir=$(mktemp -d)
trap 'kill -9 "$first" 2>/dev/null; rm -rf "$dir"' EXIT
printf '{"LevelName": 5}\n' > "$dir/prefs.json"
printf '86400 quit\n' > "$dir/idle.txt"
"$game" --headless --data-dir "$dir" --input "$dir/idle.txt" >"$dir/first.log" 2>&1 &
first=$!
# The first copy holds the folder once its lock file exists; a busy machine may take a while.
for _ in $(seq 200); do [ -e "$dir/prefs.lock" ] && break; sleep 0.05; done
sleep 0.2
printf '0.1 tap 270 480\n0.3 quit\n' > "$dir/taps.txt"
"$game" --headless --data-dir "$dir" --input "$dir/taps.txt" >"$dir/second.log" 2>&1
code=$?
if [ "$code" -ne 4 ]; then echo "the second copy ended with $code"; cat "$dir/second.log"; exit 1; fi
if ! grep -q "another copy of the game is using" "$dir/second.log"; then
  echo "the second copy did not say so:"; cat "$dir/second.log"; exit 1
fi
if [ "$(cat "$dir/prefs.json")" != '{"LevelName": 5}' ]; then
  echo "the store changed:"; cat "$dir/prefs.json"; exit 1
fi
