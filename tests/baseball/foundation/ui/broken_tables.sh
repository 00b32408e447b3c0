#!/usr/bin/env bash
# broken_tables.sh GAME DATA RUNDIR [SCREENSHOT]: for each way a table can be broken (a repeated
# id, a non-number in a number column, text that is not well-formed XML, a missing table, one
# too short), runs the game headless from "loading" and from "menu" on a copy of DATA with that
# table broken, and checks that the run does not abort but ends with exit code 2, logs the line
# naming the table, and stays on the loading screen, which names the table. With SCREENSHOT the
# first case is also drawn offscreen to that file.
set -u
game=$1; data=$2; run=$3; shot=${4:-}
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
printf '2 dump dump.json\n2.5 quit\n' > script.txt
break_table() {  # CASE ASSETS
  local t=$2/Data
  case $1 in
    repeated-id) sed -i '0,/<PlayerData ID="1331"/s//<PlayerData ID="1090"/' "$t/BatterDataList.xml" ;;
    non-number) sed -i 's/costCoin="400"/costCoin="four hundred"/' "$t/TeamUpgradeCostDataList.xml" ;;
    not-xml) sed -i 's#</TournamentDataList>##' "$t/TournamentDataList.xml" ;;
    missing) rm "$t/LevelDataList.xml" ;;
    too-short) sed -i '/<SeasonData /{x;s/^/x/;/^x\{6\}/{x;d};x}' "$t/SeasonDataList.xml" ;;
  esac
}
table_of() {
  case $1 in
    repeated-id) echo BatterDataList ;; non-number) echo TeamUpgradeCostDataList ;;
    not-xml) echo TournamentDataList ;; missing) echo LevelDataList ;; too-short) echo SeasonDataList ;;
  esac
}
failed=0
for c in repeated-id non-number not-xml missing too-short; do
  rm -rf assets && cp -r "$data" assets && break_table $c assets
  table=$(table_of $c)
  for scene in loading menu; do
    dir=$c-$scene && mkdir -p $dir
    args=(--headless --scene $scene --seed 3 --assets "$run/assets" --data-dir "$run/$dir/home"
      --input "$run/script.txt")
    [ -n "$shot" ] && [ $c = repeated-id ] && [ $scene = loading ] && args+=(--screenshot "$shot")
    (cd $dir && "$game" "${args[@]}" 2>log.txt)
    code=$?
    why=""
    [ $code -eq 2 ] || why="exit $code, expected 2"
    [ -z "$why" ] && ! grep -q "Data table \"$table\"" $dir/log.txt && why="no line naming $table"
    [ -z "$why" ] && ! grep -q '"scene": "loading"' $dir/dump.json && why="not on the loading screen"
    [ -z "$why" ] && ! grep -q "The game data cannot be read" $dir/dump.json && why="no message"
    [ -z "$why" ] && ! grep -q "\"text\": \"Data table \\\\\"$table" $dir/dump.json &&
      why="the screen does not name $table"
    if [ -n "$why" ]; then echo "$c from $scene: $why"; tail -5 $dir/log.txt; failed=1; fi
  done
  echo "$c: $(grep -m1 "Data table" $c-loading/log.txt)"
done
if [ -n "$shot" ] && [ ! -s "$shot" ]; then echo "no screenshot"; failed=1; fi
exit $failed
