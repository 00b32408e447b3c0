#!/usr/bin/env bash
# tap_from_dump.sh GAME SIZE: a first run dumps the home scene at window size SIZE; the PLAY
# button is found in the dump, drawn, and tapped at the centre of its rectangle by a second
# run, which must then be in game 1: a scripted play-test needs no coordinates of its own.
set -u
game=$1; size=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '0.5 dump %s/home.json\n0.6 quit\n' "$dir" > "$dir/look.txt"
"$game" --headless --scene 0 --size "$size" --data-dir "$dir" --input "$dir/look.txt" \
  >"$dir/log" 2>&1 || { echo "the first run failed"; cat "$dir/log"; exit 1; }
button=$(jq -c '.. | objects | select(.name? == "PlayButton")' "$dir/home.json" | head -n 1)
if [ -z "$button" ] || [ "$(jq -r '.drawn' <<<"$button")" != true ]; then
  echo "PLAY is not in the dump, or not drawn: $button"; exit 1
fi
read -r x y < <(jq -r '.rect | "\(.[0] + .[2] / 2) \(.[1] + .[3] / 2)"' <<<"$button")
printf '0.5 tap %s %s\n1.5 dump %s/after.json\n1.6 quit\n' "$x" "$y" "$dir" > "$dir/tap.txt"
"$game" --headless --scene 0 --size "$size" --data-dir "$dir" --input "$dir/tap.txt" \
  >"$dir/log" 2>&1 || { echo "the second run failed"; cat "$dir/log"; exit 1; }
scene=$(jq -r '.buildIndex' "$dir/after.json")
if [ "$scene" != 1 ]; then echo "tapping PLAY at $x $y left the game in scene $scene"; exit 1; fi
