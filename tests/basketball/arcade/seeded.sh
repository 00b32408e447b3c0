#!/usr/bin/env bash
# seeded.sh GAME CHECKER ARGS...: runs CHECKER ARGS with GAME pinned to one seed of the random
# generator, so the rack's balls fall and come to rest the same way in every run.
set -u
game=$1; checker=$2; shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '#!/bin/sh\nexec "%s" --seed 1 "$@"\n' "$game" > "$dir/game"
chmod +x "$dir/game"
"$checker" "$dir/game" "$@"
