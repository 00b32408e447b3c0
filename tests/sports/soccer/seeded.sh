#!/usr/bin/env bash
# seeded.sh ARGS...: the game run with a fixed seed, so a script meets the same free-kick spots.
exec "$SLUGVANE" --seed 7 "$@"
