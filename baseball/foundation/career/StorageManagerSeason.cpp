/*
 * Creates seasons and cups filled with drawn opponents. Both methods build their rosters inside
 * Lookup with GetRosterData, label them from the season tables, and return null if the tables
 * cannot supply them. They hand back the new object and leave storing it to the caller.
 */
#include <numeric>

#include "baseball/foundation/career/EconomyRules.h"
#include "platform/math/Random.h"

// StorageManager's creation of a new season and of a new cup.
namespace baseball {
namespace {

using namespace economy;

constexpr int kSeasonTeams = SeasonDataList::TeamsPerSeason;
constexpr int kCupRounds = 4;

}  // namespace

std::shared_ptr<MySeasonData> StorageManager::GetMySeasonData(int level, SeasonType type) const {
  Log({Flurry::Season, FlurryType::SeasonStart, level});
  // The whole draw comes first, so tables that lack the level leave the career as it was.
  struct Teams {
    std::vector<std::shared_ptr<RosterData>> rosters;
    std::vector<int> districts;
  };
  // Rosters and districts are collected in the same order, so entry k of both lists describes the
  // same team.
  const auto teams = Lookup("GetMySeasonData", [&] {
    Teams drawn;
    for (int k = 0; k < kSeasonTeams; ++k) {
      auto roster =
          std::make_shared<RosterData>(GetRosterData(SeasonDataList.GetDifficulty(level, k)));
      for (int u = 0; u < 9; ++u) {
        const auto upgrade = static_cast<EUpgradeCategory>(u);
        roster->SetUpgradeLevel(upgrade, SeasonDataList.GetUpgradeLevel(level, k, upgrade));
      }
      roster->Name = SeasonDataList.GetSeasonTeamName(level, k);
      roster->ID = k + 1;
      roster->ArtId = SeasonDataList.GetArtId(level, k);
      drawn.rosters.push_back(std::move(roster));
      drawn.districts.push_back(SeasonDataList.GetDistrict(level, k));
    }
    return drawn;
  });
  if (!teams) return nullptr;
  auto season = std::make_shared<MySeasonData>();
  season->Init(type);
  season->rosterData = teams->rosters;
  // PlaceTeams needs the districts and yields the user's slot, which SetSchedule takes, so the
  // placing has to come before the schedule.
  const int userSlot = season->PlaceTeams(teams->districts);
  season->SetRegularRank();
  season->SetSchedule(userSlot);
  return season;
}

std::shared_ptr<MyCupData> StorageManager::GetMyCupData(int level) const {
  auto cup = std::make_shared<MyCupData>();
  cup->Init();
  // Holds the season team indexes not yet used in this cup, so no two rounds get the same name.
  std::vector<int> candidates(kSeasonTeams);
  std::iota(candidates.begin(), candidates.end(), 0);
  const auto rosters = Lookup("GetMyCupData", [&] {
    std::vector<std::shared_ptr<RosterData>> drawn;
    for (int round = 0; round < kCupRounds; ++round) {
      const int difficulty =
          sv::Random::Range(TournamentDataList.GetMinDifficulty(level, round),
                            TournamentDataList.GetMaxDifficulty(level, round) + 1);
      auto roster = std::make_shared<RosterData>(GetRosterData(difficulty));
      const auto pick =
          candidates.begin() + sv::Random::Range(0, static_cast<int>(candidates.size()));
      roster->Name = SeasonDataList.GetSeasonTeamName(1, *pick);
      roster->ArtId = SeasonDataList.GetArtId(1, *pick);
      roster->ID = *pick;
      // Erasing invalidates the iterator, so the name, art and id must be read from it first.
      candidates.erase(pick);
      drawn.push_back(std::move(roster));
    }
    return drawn;
  });
  if (!rosters) return nullptr;
  cup->rosterData = *rosters;
  return cup;
}

}  // namespace baseball
