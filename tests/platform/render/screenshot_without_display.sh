#!/usr/bin/env bash
# screenshot_without_display.sh OUT.png GAME ARGS...: runs the game with ARGS as on a machine
# with no display and passes when that run writes a non-empty PNG at OUT.png.
out=$1; shift
rm -f "$out"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" || { echo "exit $?"; exit 1; }
[ -s "$out" ] || { echo "no picture at $out"; exit 1; }
[ "$(head -c 4 "$out" | tail -c 3)" = "PNG" ] || { echo "$out is not a PNG"; exit 1; }
