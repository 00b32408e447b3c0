/*
 * Keeps the career's players without a roster slot, and passes new players to the roster and cup
 * results to the streak rule. Such players sit in two lists, batters and pitchers, chosen by
 * Utils::isBatter; the star total and the clean-up of old statistics both work from these lists
 * and look players up in the current data tables. Members names what is saved.
 */
#include "baseball/foundation/save/MyTeamData.h"

#include <algorithm>
#include <charconv>

#include "baseball/foundation/save/DifficultyStreak.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/foundation/common/Utils.h"

namespace baseball {
namespace {

// Null when no tables are loaded, as well as when the lookup finds nothing, so callers test the
// result.
const PlayerData* Player(int id) {
  const DataTables* tables = DataTables::Current();
  return tables ? tables->GetPlayerByID(id) : nullptr;
}

bool Contains(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A player id written as decimal text; false for any other key.
bool ParseId(const std::string& text, int& id) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, id);
  // from_chars stops at the first character that is no digit, so "12a" parses as 12 with text left
  // over; comparing rest with end rejects it.
  return error == std::errc() && rest == end && !text.empty();
}

}  // namespace

void MyTeamData::AddInactivePlayer(int playerId) {
  (Utils::isBatter(playerId) ? inactiveBatter : inactivePitcher).push_back(playerId);
}

void MyTeamData::RemoveInactivePlayer(int playerId) {
  std::vector<int>& list = Utils::isBatter(playerId) ? inactiveBatter : inactivePitcher;
  const auto it = std::find(list.begin(), list.end(), playerId);
  if (it != list.end()) list.erase(it);
}

bool MyTeamData::IsPlayerInactive(int playerId) const {
  return Contains(inactiveBatter, playerId) || Contains(inactivePitcher, playerId);
}

int MyTeamData::GetInactivePlayerStar() const {
  int stars = 0;
  for (const std::vector<int>* list : {&inactiveBatter, &inactivePitcher}) {
    for (int id : *list) {
      // An id that the tables don't know adds nothing.
      if (const PlayerData* player = Player(id)) stars += player->OverallRating;
    }
  }
  return stars;
}

bool MyTeamData::AddNewlyAcquiredPlayerToTeam(int playerId, ERosterPositionType& newSlot) {
  // Set before the roster test, so the caller gets a defined slot even without a roster.
  newSlot = ERosterPositionType::Inactive;
  return rosterData && rosterData->ReorganizeNewlyAcquiredPlayerOntoRosterAsMakesSense(playerId, newSlot);
}

void MyTeamData::SetCupReslut(bool isChampion) {
  // Unlike the quick-game streak, cupContinuousNum is in Members, so a pending cup result survives
  // a restart.
  DifficultyStreak::Step(cupDiffNum, cupContinuousNum, isChampion);
}

bool MyTeamData::UpdateStatsToRemoveOldPlayers() {
  OrderedDict<Stats>& players = statsData.playerStats.Items;
  const int teamGames = statsData.team.Get(EStats::GamesPlayed);
  // The loop walks this copy of the keys because Remove changes the dictionary.
  const std::vector<std::string> keys = players.Keys();
  bool removed = false;
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    int id = 0;
    // Statistics stay for keys that are no id, for players still on the roster and for ids missing
    // from the tables.
    if (!ParseId(*key, id) || !IsPlayerInactive(id) || !Player(id)) continue;
    const int games = statsData.playerStats.Get(*key, EStats::GamesPlayed);
    const int weight = Utils::isBatter(id) ? 2 : 12;
    // At 100 team games a batter with 49 goes (98 < 100) and one with 50 stays; a pitcher with 8
    // goes (96) and one with 9 stays (108). Remove stands before || so that it still runs once
    // removed is true.
    if (weight * games < teamGames) removed = players.Remove(*key) || removed;
  }
  return removed;
}

const MemberList<MyTeamData>& MyTeamData::Members() {
  using T = MyTeamData;
  // prefsKey is a static of the class, not part of an object, so it is listed through Static
  // instead of SAVE_FIELD.
  static const MemberList<T> members = {
      Static<T>("prefsKey", &T::prefsKey),
      SAVE_FIELD(T, money),
      SAVE_FIELD(T, gem),
      SAVE_FIELD(T, InningsPlayed),
      SAVE_FIELD(T, uniform),
      SAVE_FIELD(T, bat),
      SAVE_FIELD(T, autoPlayNum),
      SAVE_FIELD(T, energyNum),
      SAVE_FIELD(T, iceWrapNum),
      SAVE_FIELD(T, draftNum),
      SAVE_FIELD(T, isFirst),
      SAVE_FIELD(T, firstTime),
      SAVE_FIELD(T, dailyBonusId),
      SAVE_FIELD(T, rosterData),
      SAVE_FIELD(T, inactiveBatter),
      SAVE_FIELD(T, inactivePitcher),
      SAVE_FIELD(T, rotationData),
      SAVE_FIELD(T, uniformItem),
      SAVE_FIELD(T, batItem),
      SAVE_FIELD(T, quickData),
      SAVE_FIELD(T, seasonData),
      SAVE_FIELD(T, seasonYears),
      SAVE_FIELD(T, seasonDiffNum),
      SAVE_FIELD(T, levelDataAndDailyTask),
      SAVE_FIELD(T, achievementData),
      SAVE_FIELD(T, statsData),
      SAVE_FIELD(T, cupData),
      SAVE_FIELD(T, cupDiffNum),
      SAVE_FIELD(T, cupContinuousNum),
      SAVE_FIELD(T, cupReward),
      SAVE_FIELD(T, cupUpdateTime),
      SAVE_FIELD(T, draftTypeData),
      SAVE_FIELD(T, freeAgentData),
      SAVE_FIELD(T, matchResult),
      SAVE_FIELD(T, stadiumData),
      SAVE_FIELD(T, unlockSeason),
      SAVE_FIELD(T, unlockDailyTask),
      SAVE_FIELD(T, unlockCup),
      SAVE_FIELD(T, unlockBatterChallenge),
      SAVE_FIELD(T, unlockField),
      SAVE_FIELD(T, coachLevel),
      SAVE_FIELD(T, ChallengeRecrod),
      SAVE_FIELD(T, tutorialsData),
      SAVE_FIELD(T, showTrade),
      SAVE_FIELD(T, adsData)};
  return members;
}

}  // namespace baseball
