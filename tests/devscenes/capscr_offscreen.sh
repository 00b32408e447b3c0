#!/usr/bin/env bash
# capscr_offscreen.sh GAME PICTURE: an offscreen scripted run of "DevProbes" draws only the
# frames that pictures are taken of. Two clicks on an empty spot must still each write the
# scene's own numbered picture of the screen into the data folder: the frame of each click is
# drawn and read back. The second picture is copied to PICTURE for a person to look at.
set -u
game=$1; picture=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '1 tap 640 40\n2 tap 640 40\n3 quit\n' > "$dir/clicks.txt"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --scene DevProbes --size 1280x720 \
  --data-dir "$dir/home" --input "$dir/clicks.txt" >"$dir/log" 2>&1 ||
  { echo "the run failed"; cat "$dir/log"; exit 1; }
fail() { echo "$1"; cat "$dir/log"; exit 1; }
for shot in 1screenshot.png 2screenshot.png; do
  file="$dir/home/screenshots/$shot"
  [ -f "$file" ] || fail "no $shot in the data folder"
  # A drawn frame of this scene is far more than a blank picture's few hundred bytes.
  [ "$(stat -c %s "$file")" -gt 20000 ] || fail "$shot is blank"
done
[ ! -e "$dir/home/screenshots/3screenshot.png" ] || fail "a third picture for two clicks"
cp "$dir/home/screenshots/2screenshot.png" "$picture"
echo "two pictures written; the second is $picture"
