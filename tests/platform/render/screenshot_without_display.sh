#!/usr/bin/env bash
# screenshot_without_display.sh GAME OUT.png: runs the game as on a machine with no display and
# passes when it writes a non-empty PNG.
game=$1; out=$2
rm -f "$out"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --screenshot "$out" --frames 30 \
  --data-dir "$(dirname "$out")/home" || { echo "exit $?"; exit 1; }
[ -s "$out" ] || { echo "no picture at $out"; exit 1; }
[ "$(head -c 4 "$out" | tail -c 3)" = "PNG" ] || { echo "$out is not a PNG"; exit 1; }
