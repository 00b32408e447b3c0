#!/usr/bin/env bash
# save_fails.sh GAME PICTURE: under a file-size limit of 0 every save of the store fails. The
# game is not killed by it: it plays on, tells the player (the notice is in PICTURE, drawn
# offscreen and written through a pipe, which the limit does not cover), logs the failure once,
# keeps trying at each checkpoint and ends with exit code 4.
set -u
game=$1; picture=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The log goes through a pipe made outside the limit too.
( ulimit -f 0; exec "$game" --scene menu --seconds 3 --seed 3 --data-dir "$dir/home" \
    --screenshot /dev/stdout ) 2> >(cat >"$dir/log.txt") | cat >"$picture"
code=${PIPESTATUS[0]}
sleep 0.2
fail() { echo "$1"; cat "$dir/log.txt"; exit 1; }
[ "$code" -eq 4 ] || fail "exit $code, expected 4"
grep -q "cannot write .*prefs.json.tmp (File too large); the progress of this run is not being saved" \
  "$dir/log.txt" || fail "the failure was not logged"
[ "$(grep -c "cannot write" "$dir/log.txt")" -eq 1 ] || fail "the same failure was logged more than once"
[ -s "$picture" ] || fail "no picture"
echo "exit 4, logged once, picture in $picture"
