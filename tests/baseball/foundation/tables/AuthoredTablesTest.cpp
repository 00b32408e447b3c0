// The authored tables against every layout rule that the lookups and the rules on them assume.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/baseball/foundation/fixtures/AuthoredTables.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/tables/TableError.h"

namespace baseball {
namespace {

using testing::AuthoredTables;

// Collects what is wrong, so one run lists every broken rule.
class Problems {
 public:
  // Records a failure and carries on, so code after a failed check still runs and must guard
  // itself against the bad value.
  void Check(bool ok, const std::string& what) {
    if (!ok) list_.push_back(what);
  }
  // Runs a check that reads the table through its lookups; a lookup that fails is a problem too.
  template <class F>
  void Lookup(const std::string& what, F f) {
    // A TableError ends f at the lookup that threw, so the remaining checks in f are skipped for
    // that row, while the caller's loop goes on to the next one. Problems recorded before the
    // throw are kept.
    try {
      f();
    } catch (const TableError& error) {
      list_.push_back(what + ": " + error.what());
    }
  }
  // Reports at the end of the scope, as one test failure that lists every entry. Each test
  // therefore declares its Problems first, so that it outlives the lambdas and loops that add to
  // it.
  ~Problems() {
    std::string all;
    for (const std::string& p : list_) all += "\n  " + p;
    EXPECT_TRUE(list_.empty()) << list_.size() << " problems:" << all;
  }

 private:
  std::vector<std::string> list_;
};

// The draws walk the weights in floats and stop where the running sum first reaches the draw,
// so the sum must reach 1 (the highest draw) by the last entry.
bool ReachesOne(const std::vector<float>& weights) {
  // Summed in float and in list order, like the draws, because a double or another order could
  // round differently. There is no tolerance: {0.5, 0.5} passes, {0.5, 0.25} fails, and an empty
  // list fails with a sum of 0.
  float sum = 0;
  for (float w : weights) {
    // With a negative weight the running sum could fall again, and the total would no longer show
    // how far the walk gets.
    if (w < 0) return false;
    sum += w;
  }
  return sum >= 1.0f;
}

// Rows are counted from 0, so the first row of a table is reported as "row 0" even where its id is
// 1.
std::string At(const char* table, size_t row) {
  return std::string(table) + " row " + std::to_string(row);
}

TEST(AuthoredTables, PlayersAreUniqueAndComplete) {
  Problems problems;
  const StorageManager& s = AuthoredTables();
  // Both sets are shared by the batter and pitcher passes, so an id or name used in one table may
  // not turn up in the other either.
  std::set<int> ids;
  std::set<std::string> names;
  auto common = [&](const PlayerData& p, const char* table, size_t row) {
    std::string at = At(table, row);
    problems.Check(p.ID != 0, at + ": ID 0 is never looked up");
    problems.Check(ids.insert(p.ID).second, at + ": id " + std::to_string(p.ID) + " repeats");
    // An empty name stops the condition before the insert, so it never enters the set. For the
    // others, insert reports false in second when the name is already there.
    problems.Check(!p.PlayerName.empty() && names.insert(p.PlayerName).second,
                   at + ": name missing or repeated");
    problems.Check(p.OverallRating >= 1 && p.OverallRating <= 10, at + ": Grade outside 1..10");
    for (int r : {p.ArmRating, p.ControlRating, p.StuffRating, p.HittingRating, p.SpeedRating,
                  p.PowerRating}) {
      problems.Check(r >= 0 && r <= 100, at + ": a rating outside 0..100");
    }
    problems.Check(p.Photo > 0, at + ": no photo");
  };
  const auto& batters = s.BatterDataList.Players();
  const auto& pitchers = s.PitcherDataList.Players();
  for (size_t i = 0; i < batters.size(); ++i) {
    common(batters[i], "BatterDataList", i);
    problems.Check(batters[i].IsBatter() && batters[i].PlayerPosition != EPlayerPosition::None,
                   At("BatterDataList", i) + ": not a fielding position");
  }
  size_t pitchTypes = s.PitchTypeDataList.PitchTypeData.size();
  for (size_t i = 0; i < pitchers.size(); ++i) {
    const PlayerData& p = pitchers[i];
    std::string at = At("PitcherDataList", i);
    common(p, "PitcherDataList", i);
    problems.Check(!p.IsBatter(), at + ": not a pitcher position");
    problems.Check(p.Vitality > 0, at + ": no stamina");
    problems.Check(p.PitchTypes && !p.PitchTypes->empty(), at + ": no pitch types");
    // The check above has already recorded the missing list. The loop below dereferences it, so
    // the row has to be left here.
    if (!p.PitchTypes) continue;
    for (EPitchType type : *p.PitchTypes) {
      int k = static_cast<int>(type);
      // The enum value is used as a row index from 0, while the message counts from 1. With 19
      // rows, k may be 0 to 18, and k = 19 is reported as pitch 20.
      problems.Check(k >= 0 && static_cast<size_t>(k) < pitchTypes,
                     at + ": pitch " + std::to_string(k + 1) + " is not in the pitch-type table");
    }
  }
}

// How many players of a rating fit a test, over both tables.
int Count(int rating, const std::function<bool(const PlayerData&)>& fits) {
  // Each player adds the truth value of the whole condition, 0 or 1. The test function is called
  // only for players who already have the wanted rating.
  int n = 0;
  for (const auto* table :
       {&AuthoredTables().BatterDataList.Players(), &AuthoredTables().PitcherDataList.Players()}) {
    for (const PlayerData& p : *table) n += p.OverallRating == rating && fits(p);
  }
  return n;
}

TEST(AuthoredTables, EveryDrawFindsCandidatesAtEveryRating) {
  Problems problems;
  // A user team holds 22 players and some inactive ones; a draft strip shows 30 different players.
  constexpr int kPerSlot = 3;
  // In the worst case all 22 team players share one rating; 52 - 22 still leaves 30 different
  // players of that rating for the strip.
  constexpr int kPerRating = 30 + 22;
  const EPlayerPosition positions[] = {
      EPlayerPosition::Catcher,          EPlayerPosition::FirstBase,  EPlayerPosition::SecondBase,
      EPlayerPosition::ThirdBase,        EPlayerPosition::Shortstop,  EPlayerPosition::LeftField,
      EPlayerPosition::CenterField,      EPlayerPosition::RightField, EPlayerPosition::Outfield,
      EPlayerPosition::DesignatedHitter, EPlayerPosition::Starter,    EPlayerPosition::LongRelief,
      EPlayerPosition::MiddleRelief,     EPlayerPosition::ShortRelief};
  for (int rating = 1; rating <= 10; ++rating) {
    std::string r = "rating " + std::to_string(rating);
    problems.Check(Count(rating, [](const PlayerData&) { return true; }) >= kPerRating,
                   r + ": too few players for a draft strip");
    // Here the position must match exactly. The roster slots further down take a player whose
    // position shares a bit with the slot's mask, so neither loop covers for the other.
    for (EPlayerPosition position : positions) {
      problems.Check(
          Count(rating, [&](const PlayerData& p) { return p.PlayerPosition == position; }) >=
              kPerSlot,
          r + ": too few players of position " + std::to_string(static_cast<int>(position)));
    }
    for (size_t slot = 0; slot < GlobeData::RosterPositionNum.size(); ++slot) {
      int mask = GlobeData::RosterPositionNum[slot];
      // Slots 0 to 11 are for batters, and those from 12 on are for pitchers. Changing the order
      // of RosterPositionNum means changing this boundary too.
      bool pitcherSlot = slot >= 12;
      problems.Check(Count(rating,
                           [&](const PlayerData& p) {
                             // The first half admits only batters when pitcherSlot is false and
                             // only non-batters when it is true. The second half treats positions
                             // as bit flags: one bit in common with the mask is enough, and a mask
                             // of 0 would match nobody.
                             return p.IsBatter() != pitcherSlot &&
                                    (static_cast<int>(p.PlayerPosition) & mask) != 0;
                           }) >= kPerSlot,
                     r + ": too few players for roster slot " + std::to_string(slot));
    }
  }
}

TEST(AuthoredTables, PitchTypesInPitchTypeOrder) {
  Problems problems;
  const PitchTypeDataList& table = AuthoredTables().PitchTypeDataList;
  problems.Check(table.PitchTypeData.size() == kPitchTypeCount, "PitchTypeDataList: not 19 rows");
  // The row index serves as the pitch type, the same numbering by which the player check tests
  // each pitcher's PitchTypes.
  for (int k = 0; k < static_cast<int>(table.PitchTypeData.size()); ++k) {
    problems.Lookup("pitch type " + std::to_string(k), [&] {
      problems.Check(table.GetTimePct(k) > 0,
                     "pitch type " + std::to_string(k) + ": timePct not above 0");
      problems.Check(table.GetDiffNum(k) >= 1,
                     "pitch type " + std::to_string(k) + ": no difficulty");
      // The results of these four calls are dropped on purpose: they are made so that a lookup
      // that throws TableError is recorded for this pitch type.
      table.GetBllNotSwing(k);
      table.GetStrikeSwing(k);
      table.GetStrikeContact(k);
      table.GetHitGood(k);
    });
  }
}

// The last two digits of the id select the item or the pack, so 40010002 % 100 gives item 2. Gems
// and money ignore the id, and a bat ignores num. Any type outside 0 to 3 counts as a bat, which
// the user-level test relies on when it passes -1.
bool ValidReward(int type, int id, int num) {
  switch (type) {
    case 0:
      return id % 100 >= 1 && id % 100 <= 3 && num > 0;  // item
    case 1:
      return id % 100 >= 1 && id % 100 <= 4 && num > 0;  // free draft pick of pack 1..4
    case 2:
    case 3:
      return num > 0;  // gems, money
    default:
      return id >= 1 && id <= GlobeData::BatNum;  // a bat
  }
}

TEST(AuthoredTables, UserLevels) {
  Problems problems;
  const LevelDataList& levels = AuthoredTables().LevelDataList;
  problems.Check(levels.LevelData.size() >= GlobeData::MaxLevel,
                 "LevelDataList: fewer than 50 rows");
  int coach = 2;  // a career starts at coach level 2
  // Stops one short of MaxLevel, so MaxLevel itself is not looked up here although the size check
  // above demands a row count that includes it.
  for (int level = 1; level < GlobeData::MaxLevel; ++level) {
    std::string at = "level " + std::to_string(level);
    problems.Lookup(at, [&] {
      auto tasks = levels.GetLevelUp(level);
      problems.Check(tasks.has_value(), at + ": no tasks");
      for (int n = 0; n < 3; ++n) {
        int kind = static_cast<int>((*tasks)[n].task);
        problems.Check(kind >= 1 && kind <= 19, at + ": task kind outside 1..19");
        problems.Check(levels.GetTotalNumofLevelUp(level, n) >= 1, at + ": target below 1");
        // GetInfo counts the tasks from 1 while the target lookup counts from 0, so n = 0 goes
        // with text 1.
        problems.Check(!levels.GetInfo(level, n + 1).empty(), at + ": task without text");
      }
      int type = levels.GetType(level), id = levels.GetId(level), num = levels.GetNum(level);
      if (type == 0) {
        // An item reward id carries its kind in front of the last four digits: 40020003 / 10000 =
        // 4002, a free pick, and 40020003 % 100 = 3, pack 3. For kind 4004 the last two digits are
        // the bat's id, and the 1 passed for num has no effect.
        int kind = id / 10000;
        problems.Check((kind == 4001 && ValidReward(0, id, num)) ||
                           (kind == 4002 && ValidReward(1, id, num)) ||
                           (kind == 4004 && ValidReward(-1, id % 100, 1)),
                       at + ": item reward id " + std::to_string(id));
      } else if (type == 1) {
        problems.Check(id >= 0 && id <= 4, at + ": unknown unlock");
      } else if (type == 2) {
        // Each coach reward must be above the previous one, not merely equal: from the starting
        // level 2, the first may be 3 but not 2.
        problems.Check(id > coach && id <= GlobeData::UpgradeLevel,
                       at + ": coach level does not rise");
        // Taken over even when the check failed, so the next reward is measured against this row.
        // The variable lives outside the lambda and carries the level from one user level to the
        // next.
        coach = id;
      } else {
        problems.Check((type == 3 || type == 4) && num > 0, at + ": unknown reward");
      }
    });
  }
  // Rising rewards alone could stop early, so the last one must also land on the top coach level.
  problems.Check(coach == GlobeData::UpgradeLevel, "the coach level never reaches 20");
}

TEST(AuthoredTables, DailyTasksFillTheirThreeBands) {
  Problems problems;
  const DailyTaskDataList& daily = AuthoredTables().DailyTaskDataList;
  problems.Check(daily.DailyTaskData.size() >= 20, "DailyTaskDataList: fewer than 20 rows");
  // Just ids 0 to 19 are read, whatever the table's size; further rows would pass unchecked.
  for (int id = 0; id < 20; ++id) {
    std::string at = "daily task " + std::to_string(id);
    problems.Lookup(at, [&] {
      int kind = static_cast<int>(daily.GetDailyTask(id).task);
      problems.Check(kind >= 1 && kind <= 19, at + ": task kind outside 1..19");
      problems.Check(daily.GetTotalNumofTask(id) >= 1, at + ": target below 1");
      problems.Check(!daily.GetName(id).empty() && !daily.GetInfo(id).empty(), at + ": no text");
    });
  }
}

TEST(AuthoredTables, SeasonsAreEightBlocksWithTheDistrictLayout) {
  Problems problems;
  const StorageManager& s = AuthoredTables();
  const SeasonDataList& season = s.SeasonDataList;
  int difficulties = static_cast<int>(s.TeamDifficultyDataList.TeamDifficultyData.size());
  // That is 136 rows. Seasons are numbered from 1, but the teams within one from 0 to 16.
  problems.Check(season.SeasonData.size() == 8 * 17, "SeasonDataList: not 8 blocks of 17");
  for (int level = 1; level <= 8; ++level) {
    std::string at = "season " + std::to_string(level);
    problems.Lookup(at, [&] {
      std::map<int, int> teams;
      for (int t = 0; t < 17; ++t) {
        std::string team = at + " team " + std::to_string(t);
        int district = season.GetDistrict(level, t);
        problems.Check(district >= 0 && district <= 5, team + ": district outside 0..5");
        // A district's count starts at 0 when its key is first used. A district outside 0..5 also
        // gets a key and so upsets the layout check below as well.
        ++teams[district];
        int difficulty = season.GetDifficulty(level, t);
        // The bound is strict: with 21 difficulty rows a season team may use 1 to 20, and the last
        // is refused. The cup bands keep the same limit.
        problems.Check(difficulty >= 1 && difficulty < difficulties, team + ": no such difficulty");
        for (int u = 0; u < 9; ++u) {
          int coach = season.GetUpgradeLevel(level, t, static_cast<EUpgradeCategory>(u));
          problems.Check(coach >= 0 && coach <= GlobeData::UpgradeLevel, team + ": coach level");
        }
        problems.Check(!season.GetSeasonTeamName(level, t).empty(), team + ": no name");
        problems.Check(season.GetArtId(level, t) >= 1, team + ": no logo");
      }
      // Five districts of three and one of two, whose third slot is the user's.
      int full = 0, two = 0;
      for (const auto& [district, count] : teams) {
        full += count == 3;
        two += count == 2;
      }
      // All three conditions together force 5 * 3 + 2 = 17 teams. A split such as 3,3,3,3,4,1 also
      // has six districts and 17 teams, but fails with four full districts and none of two.
      problems.Check(teams.size() == 6 && full == 5 && two == 1,
                     at + ": districts are not 3,3,3,3,3,2");
    });
  }
}

TEST(AuthoredTables, CupsTeamDifficultiesAndRewardPacks) {
  Problems problems;
  const StorageManager& s = AuthoredTables();
  int difficulties = static_cast<int>(s.TeamDifficultyDataList.TeamDifficultyData.size());
  problems.Check(difficulties >= 21, "TeamDifficultyDataList: fewer than 21 rows");
  // Difficulties are numbered from 1, so the last row is included here, unlike in the season and
  // cup limits.
  for (int level = 1; level <= difficulties; ++level) {
    const auto& weights = s.TeamDifficultyDataList.GetTeamDifficultyLevel(level);
    problems.Check(ReachesOne({weights.begin(), weights.end()}),
                   "team difficulty " + std::to_string(level) + ": weights do not reach 1");
  }
  const RewardsPackDataList& packs = s.RewardsPackDataList;
  problems.Check(packs.RewardsPackData.size() >= 10, "RewardsPackDataList: fewer than 10 packs");
  for (size_t p = 0; p < packs.RewardsPackData.size(); ++p) {
    const auto& pack = packs.RewardsPackData[p];
    // Only the first eight weights are added up; the items after them need just a weight that is
    // not negative. The limit of 1.0001 leaves room for float rounding, and a sum below 1 passes.
    float firstEight = 0;
    for (int k = 0; k < RewardsPackDataList::ItemCount; ++k) {
      problems.Check(
          ValidReward(pack.itemType[k], pack.itemId[k], pack.itemNum[k]) && pack.itemProb[k] >= 0,
          At("RewardsPackDataList", p) + " item " + std::to_string(k + 1));
      if (k < 8) firstEight += pack.itemProb[k];
    }
    problems.Check(firstEight <= 1.0001f, At("RewardsPackDataList", p) + ": weights above 1");
  }
  problems.Check(s.TournamentDataList.TournamentData.size() == 8, "TournamentDataList: not 8 cups");
  for (int level = 1; level <= 8; ++level) {
    std::string at = "cup " + std::to_string(level);
    problems.Lookup(at, [&] {
      for (int round = 0; round < 4; ++round) {
        int lo = s.TournamentDataList.GetMinDifficulty(level, round);
        int hi = s.TournamentDataList.GetMaxDifficulty(level, round);
        // A band may be a single difficulty, since lo may equal hi. Checking lo from below and hi
        // from above keeps everything between them in range too.
        problems.Check(lo >= 1 && lo <= hi && hi < difficulties, at + ": difficulty band");
      }
      int pack = s.TournamentDataList.GetRewardPack(level);
      // Position turns the cup's pack number into a row index. Both ends are tested, and the size
      // is cast to int so that a negative position is compared as a signed number.
      problems.Check(
          RewardsPackDataList::Position(pack) >= 0 &&
              RewardsPackDataList::Position(pack) < static_cast<int>(packs.RewardsPackData.size()),
          at + ": no such reward pack");
      problems.Check(s.TournamentDataList.GetEntryFeeNum(level) > 0, at + ": no entry fee");
    });
  }
}

TEST(AuthoredTables, Achievements) {
  Problems problems;
  const AchievementDataList& table = AuthoredTables().AchievementDataList;
  problems.Check(table.AchievementData.size() == AchievementDataList::MaxAchievements,
                 "AchievementDataList: not 32 rows");
  for (int n = 0; n < static_cast<int>(table.AchievementData.size()); ++n) {
    std::string at = "achievement " + std::to_string(n);
    problems.Lookup(at, [&] {
      Achievement a = table.GetById(n);
      int kind = static_cast<int>(a.Type);
      problems.Check(kind >= 0 && kind < kAchievementKindCount, at + ": unknown kind");
      // Six achievements share a tier: 0 to 5 give 0 and 18 to 23 give 3. The cap at 4 matters for
      // the last two of the 32, where 30 / 6 would give 5, so the last tier holds eight.
      problems.Check(static_cast<int>(a.sortCategory) == std::min(4, n / 6), at + ": wrong tier");
      // Strict comparisons give every grade its own threshold: 10, 20, 30 passes, but 10, 10, 30
      // does not.
      problems.Check(0 < a.iNeededForBronze && a.iNeededForBronze < a.iNeededForSilver &&
                         a.iNeededForSilver < a.iNeededForGold,
                     at + ": grades do not rise");
      problems.Check(!a.NameID.empty(), at + ": no text");
      for (int grade = 1; grade <= 3; ++grade) {
        problems.Check(table.GetCoinNum(n, grade) > 0, at + ": no reward");
        // Called only to see whether the lookup fails; the type itself is not judged.
        table.GetCoinType(n, grade);
      }
    });
  }
}

TEST(AuthoredTables, ShopRowsAndPrices) {
  Problems problems;
  const StorageManager& s = AuthoredTables();
  problems.Check(s.DraftDataList.Drafts.size() == 4, "DraftDataList: not 4 packs");
  for (size_t i = 0; i < s.DraftDataList.Drafts.size(); ++i) {
    const DraftData& d = s.DraftDataList.Drafts[i];
    for (const auto* list : {&d.firstProbability, &d.threeDaysProbability, &d.dayFirstProbability,
                             &d.normalProbability}) {
      // The order matters: *list tests that the weight list is present before value() reads it.
      // Ten entries are required, and their sum must reach 1 as in the other weighted draws.
      problems.Check(*list && list->value().size() == 10 && ReachesOne(list->value()),
                     At("DraftDataList", i) + ": a weight list is missing, short or below 1");
    }
    problems.Check(d.price > 0, At("DraftDataList", i) + ": no price");
  }
  problems.Check(s.SuppliesDataList.SuppliesData.size() == 3, "SuppliesDataList: not 3 items");
  for (int id = 1; id <= 3; ++id) {
    problems.Lookup("supply " + std::to_string(id), [&] {
      int one = s.SuppliesDataList.GetPrice1(id), three = s.SuppliesDataList.GetPrice2(id);
      int ten = s.SuppliesDataList.GetPrice3(id);
      // Bigger lots cost more in total but less than the same number bought singly. At 10 for one,
      // three may cost 11 to 29, and ten must cost more than three but less than 100.
      problems.Check(0 < one && one < three && three < ten && three < 3 * one && ten < 10 * one,
                     "supply " + std::to_string(id) + ": lots must cost less an item");
    });
  }
  problems.Check(s.BatDataList.bat.size() == GlobeData::BatNum, "BatDataList: not 11 bats");
  for (int id = 1; id <= static_cast<int>(s.BatDataList.bat.size()); ++id) {
    problems.Check(s.BatDataList.GetPower(id) >= 0 && s.BatDataList.GetPower(id) <= 10 &&
                       s.BatDataList.GetHit(id) >= 0 && s.BatDataList.GetHit(id) <= 10,
                   "bat " + std::to_string(id) + ": bonus outside 0..10");
    // Bat 1 may have no price; the condition stops at the id and never looks its price up. The
    // uniforms make the same exception by starting their loop at 2.
    problems.Check(id == 1 || s.BatDataList.GetPrice(id) > 0,
                   "bat " + std::to_string(id) + ": no price");
  }
  problems.Check(s.UniformDataList.uniform.size() == GlobeData::ClothNum,
                 "UniformDataList: not 11 uniforms");
  for (int id = 2; id <= static_cast<int>(s.UniformDataList.uniform.size()); ++id) {
    problems.Check(s.UniformDataList.GetPrice(id) > 0,
                   "uniform " + std::to_string(id) + ": no price");
  }
  const auto& upgrades = s.UpgradeDataList.Upgrade;
  problems.Check(upgrades.size() == 9, "TeamUpgradeDataList: not 9 upgrades");
  for (size_t i = 0; i < upgrades.size(); ++i) {
    // The id must be the row index plus 1, so the rows have to stay in id order without gaps: row
    // 0 holds id 1 and row 8 holds id 9.
    problems.Check(upgrades[i].id == static_cast<int>(i) + 1 &&
                       (upgrades[i].type == 0 || upgrades[i].type == 1) && upgrades[i].addNum > 0,
                   At("TeamUpgradeDataList", i));
  }
  const auto& costs = s.UpgradeCostDataList;
  // One row more than the number of levels is needed, because level 0 is a row too and the top
  // level is read by its own number.
  problems.Check(costs.UpgradeCost.size() > GlobeData::UpgradeLevel,
                 "TeamUpgradeCostDataList: too few levels");
  // The second condition stops the loop at the end of a short table, which the check above has
  // already recorded.
  for (int level = 1;
       level <= GlobeData::UpgradeLevel && level < static_cast<int>(costs.UpgradeCost.size());
       ++level) {
    // A cost may equal the one before but never drop below it. Level 1 is compared with row 0,
    // whose own costs need not be above 0.
    problems.Check(costs.GetMoney(level) > 0 && costs.GetGem(level) > 0 &&
                       costs.GetMoney(level) >= costs.GetMoney(level - 1) &&
                       costs.GetGem(level) >= costs.GetGem(level - 1),
                   "upgrade level " + std::to_string(level) + ": cost does not rise");
  }
}

}  // namespace
}  // namespace baseball
