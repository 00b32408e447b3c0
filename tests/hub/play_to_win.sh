#!/usr/bin/env bash
# play_to_win.sh GAME SCENE SCRIPT INDEX KEY=VALUE...: plays SCRIPT in SCENE (a build index or
# a name) on a fresh preference store. Passes when every KEY holds VALUE afterwards and the run
# handed over to build index INDEX: it ends there, or, while no scene holds that index, it
# stays in SCENE after exactly one error line naming the index.
set -u
game=$1; scene=$2; script=$3; want=$4; shift 4
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
(cd "$dir" && "$game" --headless --scene "$scene" --data-dir "$dir" --input "$script" \
  > "$dir/log" 2>&1) || { echo "the run failed:"; cat "$dir/log"; exit 1; }
for pair in "$@"; do
  key=${pair%%=*}; value=${pair#*=}
  grep -qE "\"$key\": $value(,|$)" "$dir/prefs.json" || {
    echo "expected $key = $value, the store holds:"; cat "$dir/prefs.json"; exit 1; }
done
field() { grep -o "\"$1\": *[^,]*" "$dir/end.json" | head -1 | sed 's/^[^:]*: *//; s/"//g'; }
if "$game" --list-scenes | grep -q "^$want "; then
  [ "$(field buildIndex)" = "$want" ] && exit 0
  echo "ended in build index $(field buildIndex), expected $want"; cat "$dir/log"; exit 1
fi
case $scene in
  *[!0-9]*) stayed=$([ "$(field scene)" = "$scene" ] && echo yes) ;;
  *) stayed=$([ "$(field buildIndex)" = "$scene" ] && echo yes) ;;
esac
errors=$(grep -c "Scene '$want' couldn't be loaded" "$dir/log")
[ "$stayed" = yes ] && [ "$errors" = 1 ] && exit 0
echo "no scene $want yet: expected to stay in $scene with one error line, got $(field scene)" \
  "and $errors"
cat "$dir/log"; exit 1
