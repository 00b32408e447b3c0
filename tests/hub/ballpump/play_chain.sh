#!/usr/bin/env bash
# play_chain.sh GAME SCRIPT INDEX COINS [PREFS_JSON]: plays SCRIPT from the home scene on a
# fresh preference store (PREFS_JSON when given) and passes when the run ends in build index
# INDEX with COINS in the wallet. While no scene holds INDEX yet, it passes when the run stays in
# the scene before it after exactly one error line naming the index.
# SCRIPT may join scripts written for one game each: FILE,SECONDS@FILE,... plays each later one
# SECONDS into the run (when its game's scene starts) and keeps only the last one's dump and quit.
set -u
game=$1; script=$2; want=$3; coins=$4; prefs=${5:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if [ -n "$prefs" ]; then printf '%s\n' "$prefs" > "$dir/prefs.json"; fi
IFS=',' read -ra parts <<< "$script"
for i in "${!parts[@]}"; do
  part=${parts[$i]}; shift=0; file=$part
  case $part in *@*) shift=${part%%@*}; file=${part#*@};; esac
  [ -r "$file" ] || { echo "cannot read the script $file"; exit 1; }
  awk -v s="$shift" -v last=$((i + 1 == ${#parts[@]})) '
    /^[ \t]*(#|$)/ { next }
    !last && ($2 == "dump" || $2 == "quit") { next }
    { $1 = sprintf("%.4f", $1 + s); print }' "$file"
done > "$dir/script.txt"
(cd "$dir" && "$game" --headless --data-dir "$dir" --input "$dir/script.txt" > "$dir/log" 2>&1) || {
  echo "the run failed:"; cat "$dir/log"; exit 1; }
index=$(grep -o '"buildIndex": *-\?[0-9]*' "$dir/end.json" | grep -o -- '-\?[0-9]*$')
wallet=$(grep -o '"Coins": *[0-9]*' "$dir/prefs.json" | grep -o '[0-9]*$')
if [ "${wallet:-0}" != "$coins" ]; then
  echo "the wallet holds ${wallet:-0} coins, expected $coins"; cat "$dir/log"; exit 1
fi
if "$game" --list-scenes | grep -q "^$want "; then
  [ "$index" = "$want" ] && exit 0
  echo "ended in build index $index, expected $want"; cat "$dir/log"; exit 1
fi
errors=$(grep -c "Scene '$want' couldn't be loaded" "$dir/log")
[ "$index" = $((want - 1)) ] && [ "$errors" = 1 ] && exit 0
echo "no scene $want yet: expected to stay in $((want - 1)) with one error line, got $index and $errors"
cat "$dir/log"; exit 1
