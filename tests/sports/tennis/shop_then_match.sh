#!/usr/bin/env bash
# shop_then_match.sh GAME SHOP_SCRIPT MATCH_SCRIPT: on one store holding 25 diamonds, buys and
# chooses a figure in the shop, then plays MATCH_SCRIPT on the court (build index 13). Passes
# when the shop spent 20 diamonds on figure 4, went home, and the match's player wore figure 4
# (her skirt and long hair shown) and won the point.
set -u
game=$1; shop=$2; match=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo '{"Diamonds": 25}' > "$dir/prefs.json"
run() { (cd "$dir" && "$game" --headless --size 540x960 --scene "$1" --data-dir "$dir" \
  --input "$2" > "$dir/log" 2>&1) || { echo "the run of $1 failed:"; cat "$dir/log"; exit 1; }; }
run "Player shop" "$shop"
for pair in '"Diamonds": 5' '"Player": 4' '"Unlocked4": 1'; do
  grep -q "$pair" "$dir/prefs.json" || { echo "expected $pair:"; cat "$dir/prefs.json"; exit 1; }
done
grep -q '"buildIndex": 0,' "$dir/end.json" || { echo "the shop did not go home"; exit 1; }
run 13 "$match"
[ "$(grep -c "POINT WON " "$dir/log")" = 1 ] || { echo "the point was not won:"; cat "$dir/log"; exit 1; }
python3 - "$dir/end.json" <<'PY' || exit 1
import json, sys
def find(node, name):
    if node.get("name") == name: return node
    for child in node.get("children", []):
        hit = find(child, name)
        if hit: return hit
def body():
    for root in json.load(open(sys.argv[1]))["objects"]:
        hit = find(root, "PlayerBody")
        if hit: return hit
player = body()
shown = {name: find(player, name)["active"] for name in ("Skirt", "LongStyle", "Glasses", "Cap")}
if not all(shown.values()): sys.exit("the player does not wear figure 4: %s" % shown)
PY
