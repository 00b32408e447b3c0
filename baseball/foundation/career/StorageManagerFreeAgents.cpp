/*
 * Builds the timed free-agent offer and a random opponent for a quick game. GetFreeAgentIds owns
 * the refresh: when the stored offer is new or has run out, it calls GetFreePlayer, which looks
 * for players slightly better than those in the user's slots, and saves the result.
 * GetQucikGameRoster draws a team with GetRosterData and then gives it the name and art of a
 * season team.
 */
#include <algorithm>

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/career/EconomyRules.h"
#include "baseball/foundation/common/Utils.h"
#include "platform/math/Random.h"

// StorageManager's free-agent offer and the quick-game opponent.
namespace baseball {
namespace {

using namespace economy;
using Slot = ERosterPositionType;

const RosterData* UserRoster() {
  const Career career = Career::Current();
  return career ? career.team->rosterData.get() : nullptr;
}

constexpr int kSeasonTeams = SeasonDataList::TeamsPerSeason;

}  // namespace

EPlayerPosition StorageManager::GetMinStarPosition(int& rating) const {
  rating = 0;
  const RosterData* roster = UserRoster();
  const PlayerData* weakest = nullptr;
  for (int slot = 0; roster && slot < RosterData::SlotCount; ++slot) {
    const PlayerData* player =
        GetPlayerByID(roster->GetRosterPositionType(static_cast<Slot>(slot)));
    // The strict comparison keeps the earlier slot on a tie: ratings 5, 3, 3 give the second slot.
    // Ids without a player are skipped, so an empty roster ends with None and a rating of 0.
    if (player && (!weakest || player->OverallRating < weakest->OverallRating)) weakest = player;
  }
  if (!weakest) return EPlayerPosition::None;
  rating = weakest->OverallRating;
  return weakest->PlayerPosition;
}

int StorageManager::GetStarPosition(ERosterPositionType slot) const {
  const RosterData* roster = UserRoster();
  const PlayerData* player = roster ? GetPlayerByID(roster->GetRosterPositionType(slot)) : nullptr;
  return player ? player->OverallRating : 0;
}

std::vector<int> StorageManager::GetFreePlayer() const {
  std::vector<int> offer;
  // Drops id 0, so the offer is shorter when a search finds nobody, but still returns it for use
  // as an exclusion.
  const auto add = [&offer](int id) {
    if (id != 0) offer.push_back(id);
    return id;
  };
  // A slot without a player rates 0, so the search then asks for 1.
  const auto above = [this](Slot slot) { return GetStarPosition(slot) + 1; };

  int weakestRating = 0;
  const EPlayerPosition weakest = GetMinStarPosition(weakestRating);
  // Aims three above the weakest player, so a rating of 4 asks for 7. The result is added last,
  // after a check that no earlier search picked the same player.
  const int upgrade = FindRandomFreeAgentPositionAtGivenStarLevel(weakestRating + 3, weakest);
  const int starter = add(FindRandomFreeAgentPitcherAtGivenStarLevel(above(Slot::SP1), true, 0));
  // Excluding the first starter keeps the same pitcher from being offered twice; the second
  // infielder and outfielder are handled alike.
  add(FindRandomFreeAgentPitcherAtGivenStarLevel(above(Slot::SP2), true, starter));
  add(FindRandomFreeAgentPitcherAtGivenStarLevel(above(Slot::RP1), false, 0));
  const int infielder =
      add(FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(false, above(Slot::FirstBase), 0));
  add(FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(false, above(Slot::SecondBase),
                                                           infielder));
  const int outfielder =
      add(FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(true, above(Slot::LeftField), 0));
  add(FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(true, above(Slot::CenterField),
                                                           outfielder));
  if (sv::Random::value() < 0.5f) {
    add(FindRandomFreeAgentPositionAtGivenStarLevel(above(Slot::Catcher),
                                                    EPlayerPosition::Catcher));
  } else {
    add(FindRandomFreeAgentPositionAtGivenStarLevel(above(Slot::DesignatedHitter),
                                                    EPlayerPosition::DesignatedHitter));
  }
  if (std::find(offer.begin(), offer.end(), upgrade) == offer.end()) add(upgrade);
  return offer;
}

std::vector<int> StorageManager::GetFreeAgentIds() const {
  const Career career = CareerFor("GetFreeAgentIds");
  if (!career) return {};
  MyTeamData& team = *career.team;
  bool due = false;
  if (!team.freeAgentData) {
    team.freeAgentData = std::make_shared<FreeAgentData>();
    due = true;
  }
  FreeAgentData& offer = *team.freeAgentData;
  // A newly created offer is due whatever its time says. The players and the next refresh time are
  // set together before the save, so a reload finds a matching pair.
  if (due || Clock::LocalTicks() >= offer.nextUpdated) {
    offer.PlayerIds = GetFreePlayer();
    offer.nextUpdated = Utils::GetNextFreeTime();
    career.store->Save();
  }
  // Filters a copy and leaves the stored offer whole, so a player who joins the team drops out of
  // the result without a new draw.
  std::vector<int> free;
  std::copy_if(offer.PlayerIds.begin(), offer.PlayerIds.end(), std::back_inserter(free),
               [this](int id) { return !IsPlayerAlreadyOnThisUsersRoster(id); });
  return free;
}

RosterData StorageManager::GetQucikGameRoster() const {
  const Career career = CareerFor("GetQucikGameRoster");
  const int difficulty = career ? career.team->quickData.difficulty : 1;
  const int team = sv::Random::Range(0, kSeasonTeams);
  // The team index drawn here sets just the strength; the name and art come from a second,
  // separate draw.
  const auto teamDifficulty =
      Lookup("GetQucikGameRoster", [&] { return SeasonDataList.GetDifficulty(difficulty, team); });
  Log({Flurry::QuickMacth, FlurryType::GameStart, difficulty});
  const auto roster = Lookup("GetQucikGameRoster", [&] {
    RosterData drawn = GetRosterData(teamDifficulty.value_or(1));
    // Ids start at 1 and table rows at 0, so id 5 takes its name and art from row 4 of level 1.
    drawn.ID = sv::Random::Range(1, kSeasonTeams + 1);
    drawn.Name = SeasonDataList.GetSeasonTeamName(1, drawn.ID - 1);
    drawn.ArtId = SeasonDataList.GetArtId(1, drawn.ID - 1);
    return drawn;
  });
  return roster.value_or(RosterData{});
}

}  // namespace baseball
