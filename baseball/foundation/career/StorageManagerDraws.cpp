/*
 * Turns star weights into ratings and fills whole rosters with them. GetRosterData goes slot by
 * slot, draws a rating with GetDraftStar and asks FindRandomPlayerAtStarLevel for a player; that
 * search uses IsPlayerAlreadyOnThisUsersRoster to pass over the user's players. GetInitRoster
 * builds the user's first team on the same path.
 */
#include <algorithm>
#include <vector>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "platform/math/Random.h"

// StorageManager's star draws and drawn rosters.
namespace baseball {
namespace {

constexpr int kFirstTeamRedraws = 4;

}  // namespace

bool StorageManager::IsPlayerAlreadyOnThisUsersRoster(int id) const {
  const StoreManager* store = StoreManager::Current();
  if (!store) return false;
  const MyTeamData& career = *store->myTeamData;
  const auto listed = [id](const std::vector<int>& ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  const bool inSlot = career.rosterData &&
                      career.rosterData->GetPosition(id) != ERosterPositionType::Inactive;
  return inSlot || listed(career.inactiveBatter) || listed(career.inactivePitcher);
}

int StorageManager::GetDraftStar(std::span<const float> weights, bool ascending) {
  const float u = sv::Random::value();
  float sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (u <= sum) return ascending ? static_cast<int>(i) + 1 : 10 - static_cast<int>(i);
  }
  // Reached when the weights add up to less than u, for example through rounding.
  return ascending ? 10 : 1;
}

RosterData StorageManager::GetRosterData(int level) const {
  const bool userTeam = level == -1;
  const std::array<float, 10>& weights =
      TeamDifficultyDataList.GetTeamDifficultyLevel(userTeam ? TeamDifficultyDataList::UserTeamLevel : level);
  RosterData roster;
  for (int index = 0; index < RosterData::SlotCount; ++index) {
    const auto slot = static_cast<ERosterPositionType>(index);
    const int rating = GetDraftStar(weights, true);
    int id = FindRandomPlayerAtStarLevel(rating, slot);
    const auto placedBefore = [&](int player) {
      const ERosterPositionType at = roster.GetPosition(player);
      return at != ERosterPositionType::Inactive && static_cast<int>(at) < index;
    };
    // The user's team gets up to four redraws per slot at an unchanged rating, after which a
    // repeated player stays. Other levels keep the first draw.
    for (int redraw = 0; userTeam && redraw < kFirstTeamRedraws && placedBefore(id); ++redraw) {
      id = FindRandomPlayerAtStarLevel(rating, slot);
    }
    roster.SetRosterPositionPlayer(id, slot);
  }
  return roster;
}

RosterData StorageManager::GetInitRoster() const {
  RosterData roster = GetRosterData(-1);
  roster.InitAdjust();
  roster.Name = GlobeData::UserName;
  roster.ID = 0;
  roster.ArtId = 0;
  return roster;
}

}  // namespace baseball
