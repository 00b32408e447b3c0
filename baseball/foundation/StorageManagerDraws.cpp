/*
 * Draws players and whole rosters at random from the loaded tables. GetInitRoster builds on
 * GetRosterData, which for each slot draws a rating with GetDraftStar and hands it to
 * FindRandomPlayerAtStarLevel, where the slot's table is filtered by rating, position and the
 * current career's team. Nothing here changes the tables or the career; a finished roster is
 * returned by value.
 */
#include <algorithm>
#include <vector>

#include "baseball/foundation/GlobeData.h"
#include "baseball/foundation/StorageManager.h"
#include "baseball/foundation/StoreManager.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

// StorageManager's draws of players and rosters.
namespace baseball {
namespace {

constexpr int kFirstPitcherSlot = static_cast<int>(ERosterPositionType::SP1);
constexpr int kUserTeamLevel = 21;  // the team-difficulty row of the user's first team
constexpr int kFirstTeamRedraws = 4;

// Positions are bit flags: the slot's entry is a mask of the positions it accepts, and one shared
// bit is enough. The slot indexes the array unchecked, so callers must pass a real one.
bool Fits(const PlayerData& player, ERosterPositionType slot) {
  const int mask = GlobeData::RosterPositionNum[static_cast<size_t>(slot)];
  return (mask & static_cast<int>(player.PlayerPosition)) != 0;
}

}  // namespace

bool StorageManager::IsPlayerAlreadyOnThisUsersRoster(int id) const {
  const StoreManager* store = StoreManager::Current();
  // Without a current store nobody counts as taken, so draws use the whole table.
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
  // With weights 0.2, 0.3, 0.5 and a draw of 0.4 the sum reaches it at index 1, giving 2 stars
  // ascending or 9 descending.
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (u <= sum) return ascending ? static_cast<int>(i) + 1 : 10 - static_cast<int>(i);
  }
  return ascending ? 10 : 1;
}

int StorageManager::FindRandomPlayerAtStarLevel(int rating, ERosterPositionType slot) const {
  const int index = static_cast<int>(slot);
  if (index < 0 || index >= RosterData::SlotCount) return 0;
  const auto& table = index >= kFirstPitcherSlot ? PitcherDataList.Players()
                                                 : BatterDataList.Players();
  const auto candidatesAt = [&](int stars) {
    std::vector<int> ids;
    for (const PlayerData& p : table) {
      if (p.OverallRating == stars && Fits(p, slot) && !IsPlayerAlreadyOnThisUsersRoster(p.ID)) {
        ids.push_back(p.ID);
      }
    }
    return ids;
  };
  // A rating nobody free has falls back to the nearest one, the lower first.
  const int wanted = std::min(rating, 10);
  // A wanted 9 tries 9, 8, 10, 7, 6 and so on, skipping 11 and above. The candidates are gathered
  // anew for each rating tried.
  for (int distance = 0; distance <= 10; ++distance) {
    for (int stars : {wanted - distance, wanted + distance}) {
      if (stars < 1 || stars > 10 || (distance == 0 && stars != wanted)) continue;
      const std::vector<int> ids = candidatesAt(stars);
      if (!ids.empty()) return ids[static_cast<size_t>(sv::Random::Range(0, int(ids.size())))];
    }
  }
  sv::Debug::LogError("StorageManager: no free player fits roster slot " + std::to_string(index));
  return 0;
}

RosterData StorageManager::GetRosterData(int level) const {
  const bool userTeam = level == -1;
  const std::array<float, 10>& weights =
      TeamDifficultyDataList.GetTeamDifficultyLevel(userTeam ? kUserTeamLevel : level);
  RosterData roster;
  for (int index = 0; index < RosterData::SlotCount; ++index) {
    const auto slot = static_cast<ERosterPositionType>(index);
    const int rating = GetDraftStar(weights, true);
    int id = FindRandomPlayerAtStarLevel(rating, slot);
    const auto placedBefore = [&](int player) {
      const ERosterPositionType at = roster.GetPosition(player);
      return at != ERosterPositionType::Inactive && static_cast<int>(at) < index;
    };
    // Redraws keep the slot's rating, and after the fourth the last draw stands even if it repeats
    // a player. Rosters of other levels skip this check, so they may hold a player twice.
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
