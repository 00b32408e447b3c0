#!/usr/bin/env bash
# check_road.sh GAME SCRIPTS RUNDIR SIZE: the career's main road from a fresh store, played by
# script in a window of SIZE drawn offscreen, in four runs on one store, reading the saved store
# back after each:
#  1. road_tutorial.txt: the first-time tutorial, the main menu with PLAY in view, the tutorial
#     game's ready menu (the user away) and PLAY BALL! into the match; the game is not saved;
#  2. road_quick.txt (the career given 60 gems first): the daily bonus claimed and the field's
#     gems collected through the host's stand-in, a quick game auto-played with its box score, an
#     inning ticket bought, and a quick game started in the match, which saves it;
#  3. a short season auto-played to its end: the regular season's result and reward, then the
#     play-offs and their reward (the career given the season, tickets and the highest level, so
#     no level-up breaks into the scripted taps);
#  4. the cup entered for its fee and its rounds auto-played.
# The scripts tap fixed points of the 1280x720 layout with a second or more between taps; each
# point is checked to lie on its button as the dumps of that moment draw it.
set -u
game=$1; scripts=$2; run=$3; size=$4
rm -rf "$run" && mkdir -p "$run" && cd "$run" || exit 1
prefs=home/prefs.json
play() {
  "$game" --scene loading --seed 5 --size "$size" --data-dir "$run/home" --input "$1" 2>>log.txt ||
    { echo "the run of $1 failed:"; tail -20 log.txt; exit 1; }
  for shot in $(sed -n 's/^[0-9.]* screenshot \(.*\)$/\1/p' "$1"); do
    [ -s "$shot" ] || { echo "no screenshot $shot"; exit 1; }
  done
}
fail() { echo "$1"; exit 1; }
shown() { grep -A3 "\"name\": \"[^\"]*$2\(.Clone.\)\?\"" "$1" | grep -q '"active": true'; }
career() { jq -r ".MyTeamData | fromjson | $1" $prefs; }
edit() { jq ".MyTeamData |= (fromjson | $1 | tojson)" $prefs > p.json && mv p.json $prefs; }
games() { career '.statsData.allGame[0]'; }
saved() { jq -r '.GameDataList // "[]"' $prefs | grep -q "\"$1\""; }
# The fixed point a script taps lies on the named object as drawn in the dump of that moment.
on() {
  jq -e --arg n "$2" --argjson x "$3" --argjson y "$4" '[.. | objects | select(.name? == $n and
    .drawn? == true and .rect[0] <= $x and $x <= .rect[0] + .rect[2] and .rect[1] <= $y and
    $y <= .rect[1] + .rect[3])] | length > 0' "$1" >/dev/null || fail "$3 $4 is not on $2 in $1"
}
# The label's text right after its name in a dump.
text() { grep -A8 "\"name\": \"$2\"" "$1" | sed -n 's/.*"text": "\(.*\)".*/\1/p' | head -1; }

play "$scripts/road_tutorial.txt"
shown main-dump.json MainMenu || fail "the main menu does not show"
on main-dump.json PlayButton 700 465
on main-dump.json "DAILY
BONUS" 235 195
on main-dump.json FIELD 775 195
on main-dump.json MenuButton 160 60
on ready-dump.json Play 1015 66
on ready-dump.json Auto 265 66
shown main-dump.json LevelPanel && fail "the level panel covers PLAY"
shown main-dump.json bg && fail "the tutorial overlay still shows"
[ "$(career .tutorialsData.firstMain)" = true ] || fail "the tutorial flag was not saved"
[ "$(text ready-dump.json visitName)" = "$(career '.rosterData.Name')" ] ||
  fail "the tutorial game puts the user at home"
grep -q '"scene": "main"' match-dump.json || fail "PLAY BALL! did not start the tutorial game"
saved QuickGame && fail "the tutorial game was saved"
echo "1. tutorial done, its game played away and not saved"

edit '.gem = 60'
play "$scripts/road_quick.txt"
shown bonus-dump.json DialogDailyBonus || fail "DAILY BONUS opened nothing"
[ "$(jq '."LocalHost.BonusDaysTaken"' $prefs)" = 1 ] || fail "the bonus day was not kept"
[ "$(career .money)" -ge 500 ] || fail "the first day's 500 coins were not paid"
shown box-dump.json DialogEndOfGame || fail "the auto-played game showed no box score"
on box-dump.json ButtonMenu 865 180
on bonus-dump.json Close 955 135
[ "$(text box-dump.json homeName)" != "" ] || fail "the box score names no team"
shown after-box-dump.json KickMenu || fail "CONTINUE did not lead to the play menu"
[ "$(games)" = 1 ] || fail "the auto-played game was not booked: $(games) games"
[ "$(career .autoPlayNum)" = 1 ] || fail "the inning ticket was not bought: $(career .autoPlayNum)"
shown field-dump.json DialogField || fail "FIELD opened nothing"
[ "$(career .stadiumData.getTime)" -gt 0 ] || fail "the field's gems were not collected"
[ "$(career .gem)" = 52 ] || fail "gems: $(career .gem), not 60 + 2 from the field - 5 - 5"
grep -q '"scene": "main"' match-dump.json || fail "PLAY BALL! did not start the quick game"
saved QuickGame || fail "the started quick game was not saved"
echo "2. daily bonus, field, auto-played quick game with its box score, a ticket bought, a quick game saved"

edit '.unlockSeason = true | .unlockCup = true | .autoPlayNum = 12 | .money += 20000
  | .levelDataAndDailyTask.levelNum = 50
  | .tutorialsData.firstSeasonKick = true | .tutorialsData.firstSeasonPlay = true
  | .tutorialsData.firstHeatWrapReady = true | .tutorialsData.firstCupKick = true'
before=$(games)
{
  echo "1.0 tap 700 465"; echo "2.2 tap 490 131"; echo "3.4 tap 430 195"
  for g in 0 1 2 3 4 5 6 7; do
    b=$((5 + g * 5))
    echo "$b.0 tap 1030 66"; echo "$((b + 1)).3 tap 265 66"; echo "$((b + 3)).5 tap 865 180"
  done
  echo "46.0 screenshot road-season-result-1280x720.png"; echo "46.2 dump result-dump.json"
  echo "46.5 tap 835 165"; echo "48.0 dump reward-dump.json"; echo "48.5 tap 640 165"
  echo "50.0 dump playoffs-dump.json"
  # The play-offs, a game at a time, until a result shows (its CONTINUE lies under the box's).
  for g in 0 1 2 3 4 5 6 7; do
    b=$((51 + g * 5))
    echo "$b.0 tap 1030 66"; echo "$((b + 1)).3 tap 265 66"; echo "$((b + 3)).5 tap 865 180"
  done
  echo "92.0 screenshot road-season-end-1280x720.png"; echo "92.2 dump season-end-dump.json"
  echo "92.5 tap 835 165"; echo "94.0 dump season-reward-dump.json"; echo "94.5 tap 640 165"
  echo "96.0 dump after-season-dump.json"; echo "96.2 quit"
} > road_season.txt
play road_season.txt
shown result-dump.json ResultMenu || fail "the regular season's end shows no result"
shown reward-dump.json RewardMenu || fail "the result's CONTINUE shows no reward"
shown playoffs-dump.json SeasonMenu || fail "the reward does not lead on to the play-offs"
shown season-reward-dump.json RewardMenu || fail "the play-offs' end shows no reward"
playoffs=$(( $(games) - before - 8 ))
[ "$playoffs" -ge 1 ] || fail "no play-off game was booked"
[ "$(career .seasonData)" = null ] || fail "the season did not end"
[ "$(career .matchResult)" = null ] || fail "the season's result is still pending"
echo "3. a short season auto-played to its end: 8 games, a result and reward, $playoffs play-off games and their reward"

before=$(games)
{
  echo "1.0 tap 700 465"; echo "2.2 tap 790 131"; echo "3.4 screenshot road-cup-bracket-1280x720.png"
  for r in 0 1 2 3; do
    b=$((4 + r * 5))
    echo "$b.0 tap 1015 66"; echo "$((b + 1)).3 tap 265 66"; echo "$((b + 3)).5 tap 865 180"
  done
  echo "25.0 screenshot road-cup-1280x720.png"; echo "25.2 dump cup-dump.json"; echo "25.5 quit"
} > road_cup.txt
play road_cup.txt
rounds=$(( $(games) - before ))
[ "$rounds" -ge 1 ] || fail "no cup game was booked"
[ "$(grep -c 'Cup CupAutoPlay' log.txt)" = "$rounds" ] || fail "the games booked were not the cup's"
if [ "$(career .cupData)" = null ]; then
  grep -q "Cup CupResult" log.txt || fail "the cup ended without its result"
  outcome="ended with its result"
else
  [ "$(career .cupData.roundNum)" = "$rounds" ] || fail "the cup stands at round $(career .cupData.roundNum)"
  outcome="runs on"
fi
echo "4. the cup entered, $rounds of its rounds auto-played, and it $outcome"
