/*
 * Adds rewards to the career and works out what reaching a level grants. GetLevelUpReward reads
 * the level's row and either sets an unlock flag or the coach level directly, or builds a
 * RewardData and passes it to GetReward. The changes are made in memory, and neither method calls
 * Save.
 */
#include <array>

#include "baseball/foundation/career/EconomyRules.h"
#include "baseball/foundation/common/ShellBridge.h"

// StorageManager's grants: rewards of every kind and the rewards of reaching a level.
namespace baseball {
namespace {

using namespace economy;

enum RewardType : int { Item = 0, DraftPick = 1, Gems = 2, Money = 3, Bat = -1 };

// The level reward of kind 0, by the id's prefix (id / 10000): 4001 items, 4002 draft picks,
// 4004 the bat id mod 100; none for any other prefix.
std::optional<RewardData> LevelItemReward(int id, int amount) {
  // Id 40010003 gives prefix 4001 and keeps its full id, from which GetReward later takes 3 as the
  // supply. A bat id is reduced here because GetReward uses it unchanged as an index.
  switch (id / 10000) {
    case 4001: return RewardData{Item, id, amount};
    case 4002: return RewardData{DraftPick, id, amount};
    case 4004: return RewardData{Bat, id % 100, 1};
    default: return std::nullopt;
  }
}

bool& UnlockFlag(MyTeamData& team, int id) {
  switch (id) {
    case 0: return team.unlockSeason;
    case 1: return team.unlockDailyTask;
    case 2: return team.unlockCup;
    case 3: return team.unlockBatterChallenge;
    default: return team.unlockField;
  }
}

}  // namespace

void StorageManager::GetReward(const RewardData& reward) const {
  const Career career = CareerFor("GetReward");
  if (!career) return;
  MyTeamData& team = *career.team;
  switch (reward.type) {
    case Gems: team.gem += reward.num; break;
    case DraftPick: {
      // The last two digits are the pack number from 1, so 40020002 gives index 1. Digits of 00
      // give -1, which HasPlace has to refuse before the access.
      const int index = reward.id % 100 - 1;
      if (!HasPlace(team.draftNum, index, "GetReward")) break;
      Log({Flurry::Draft, FlurryType::DraftObtain, index});
      team.draftNum[static_cast<size_t>(index)] += reward.num;
      break;
    }
    case Money: team.money += reward.num; break;
    case Item:
      Log({Flurry::Item, FlurryType::ItemObtain, reward.id % 100 + 200});
      SupplyStock(team, reward.id % 100) += reward.num;
      break;
    // Bats arrive here, as Bat has no case of its own.
    default:
      if (HasPlace(team.batItem, reward.id, "GetReward")) {
        team.batItem[static_cast<size_t>(reward.id)] = true;
      }
      break;
  }
  if (ShellBridge* shell = ShellBridge::Current()) shell->RefreshTopMenu();
}

void StorageManager::GetLevelUpReward(int level) const {
  const Career career = CareerFor("GetLevelUpReward");
  if (!career) return;
  // All three values are read before anything is granted, so a failed lookup leaves the career
  // unchanged.
  const auto row = Lookup("GetLevelUpReward", [&] {
    return std::array{LevelDataList.GetType(level), LevelDataList.GetId(level),
                      LevelDataList.GetNum(level)};
  });
  if (!row) return;
  const auto [type, id, amount] = *row;
  MyTeamData& team = *career.team;
  switch (type) {
    case 0:
      if (const auto reward = LevelItemReward(id, amount)) GetReward(*reward);
      break;
    case 1: UnlockFlag(team, id) = true; break;
    // The id is the new coach level itself and not an amount to add.
    case 2: team.coachLevel = id; break;
    case 3: GetReward({Money, 0, amount}); break;
    case 4: GetReward({Gems, 0, amount}); break;
    default: break;
  }
}

}  // namespace baseball
