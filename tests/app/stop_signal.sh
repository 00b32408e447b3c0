#!/usr/bin/env bash
# stop_signal.sh GAME SIGNAL: a headless run that changed a preference (the axe game's mute
# switch, which nothing saves until the run ends) is sent SIGNAL; it must end with code 0 and
# the change must be in the store: the signal ends the run as quit does, with the exit save.
set -u
game=$1; signal=$2
dir=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
printf '0.5 call ButtonCanvas.MuteUnmute\n86400 quit\n' > "$dir/script.txt"
"$game" --headless --scene 7 --data-dir "$dir" --input "$dir/script.txt" >"$dir/log" 2>&1 &
pid=$!
sleep 2
if ! kill -s "$signal" "$pid" 2>/dev/null; then
  echo "the run ended before the signal"; cat "$dir/log"; exit 1
fi
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$pid" 2>/dev/null; then echo "SIGNAL $signal did not end the run"; exit 1; fi
wait "$pid"
code=$?
if [ "$code" -ne 0 ]; then echo "the run ended with $code"; cat "$dir/log"; exit 1; fi
if ! grep -q '"Mute"' "$dir/prefs.json" 2>/dev/null; then
  echo "the exit save did not run:"; cat "$dir/prefs.json" "$dir/log"; exit 1
fi
