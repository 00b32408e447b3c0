#!/usr/bin/env bash
# store_not_a_file.sh GAME: a store that is a pipe or a link to a device is refused at once
# with a line saying so: the game does not hang or run out of memory, saves nothing over it,
# and ends with exit code 4 (progress not saved).
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
for kind in fifo device; do
  mkdir -p "$dir/$kind"
  if [ $kind = fifo ]; then mkfifo "$dir/$kind/prefs.json"; else ln -s /dev/zero "$dir/$kind/prefs.json"; fi
  timeout 60 "$game" --headless --frames 30 --data-dir "$dir/$kind" 2>"$dir/$kind.log"
  code=$?
  if [ $code -ne 4 ] || ! grep -q "it is not a regular file" "$dir/$kind.log"; then
    echo "$kind: exit $code"; cat "$dir/$kind.log"; failed=1
  fi
done
exit $failed
