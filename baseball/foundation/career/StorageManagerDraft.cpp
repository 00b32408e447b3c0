/*
 * Draws random players who are not on the user's team. Every search ends in DrawFree, which
 * filters the given tables with the caller's test and leaves the match on rating to PlayerDraw.
 * The roulette methods go through DraftPick first: it finds the pack's weights for the career's
 * draft style, turns them into a rating by the rule passed in, and calls
 * GetRandomPlayerWithGivenStarRating. The Find methods return an id, with 0 for nobody, while the
 * roulette methods return a pointer that is null on failure.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/career/PlayerDraw.h"
#include "baseball/foundation/career/StorageManager.h"
#include "platform/log/Debug.h"

// StorageManager's draws for the draft roulette, its free-agent searches and the slot search
// of drawn rosters.
namespace baseball {
namespace {

using Pos = EPlayerPosition;
using Accept = std::function<bool(const PlayerData&)>;

constexpr int kWeights = 10;  // pack weights, entry 0 for 10 stars

constexpr std::array kRelieverPositions = {Pos::LongRelief, Pos::MiddleRelief, Pos::ShortRelief};
constexpr std::array kInfieldPositions = {Pos::FirstBase, Pos::SecondBase, Pos::ThirdBase,
                                          Pos::Shortstop};
// The general Outfield position counts beside the three exact ones, so an outfield search finds
// those players too.
constexpr std::array kOutfieldPositions = {Pos::LeftField, Pos::CenterField, Pos::RightField,
                                           Pos::Outfield};

bool IsOneOf(Pos position, std::span<const Pos> positions) {
  return std::find(positions.begin(), positions.end(), position) != positions.end();
}

// A random player of the tables (in order) whom `accept` takes and who is not on the user's
// team, at the rating or the nearest one that has a candidate; none (logged) when nobody is left.
const PlayerData* DrawFree(const StorageManager& storage, int rating,
                           std::initializer_list<const PlayerDataList*> tables,
                           const Accept& accept, std::string_view operation) {
  // Candidates of all the given tables go into one draw, so pitchers and batters compete for a
  // single pick when both are passed.
  PlayerDraw draw;
  for (const PlayerDataList* table : tables) {
    for (const PlayerData& player : table->Players()) {
      // The caller's test runs first and spares the roster search for players it refuses. Without
      // a store the roster test is false, so nobody is held back by it.
      if (accept(player) && !storage.IsPlayerAlreadyOnThisUsersRoster(player.ID)) draw.Add(player);
    }
  }
  const PlayerData* picked = draw.Pick(rating);
  if (!picked) {
    sv::Debug::LogError("StorageManager." + std::string(operation) + ": no player is left to draw");
  }
  return picked;
}

// Id 0 stands for "nobody found"; GetFreePlayer relies on it to leave such results out of its
// offer.
int IdOf(const PlayerData* player) { return player ? player->ID : 0; }

bool FitsSlot(const PlayerData& player, ERosterPositionType slot) {
  // The table entry is a bit mask of the positions a slot takes. With a mask of 6, a position
  // value of 2 gives 6 & 2 = 2 and fits, while 8 gives 0 and does not. The slot must be a valid
  // index, which FindRandomPlayerAtStarLevel checks beforehand.
  const int mask = GlobeData::RosterPositionNum[static_cast<size_t>(slot)];
  return (mask & static_cast<int>(player.PlayerPosition)) != 0;
}

// Null means the style is none of the four; a pointer to an empty optional means the pack has no
// weights for that style. DraftPick tests for both before it reads the weights.
const std::optional<std::vector<float>>* WeightsOf(const DraftData& pack, EDraftStyle style) {
  switch (style) {
    case EDraftStyle::first: return &pack.firstProbability;
    case EDraftStyle::threeDay: return &pack.threeDaysProbability;
    case EDraftStyle::dayFirst: return &pack.dayFirstProbability;
    case EDraftStyle::normal: return &pack.normalProbability;
  }
  return nullptr;
}

using RatingRule = std::function<int(std::span<const float>)>;

// The draft roulette's draw for pack 1..4: the rating the rule takes from the weights of the
// career's current draft style, then a random player of it.
const PlayerData* DraftPick(const StorageManager& storage, int packId,
                            std::span<const int> exclusions, const RatingRule& rating) {
  const Career career = Career::Current();
  const auto& packs = storage.DraftDataList.Drafts;
  // Pack ids start at 1 and the list at 0, so pack 4 is packs[3]. This test has to come before
  // that access and before career.team is used.
  if (!career || packId < 1 || packId > static_cast<int>(packs.size())) {
    sv::Debug::LogError("StorageManager: no draft pack " + std::to_string(packId) +
                        (career ? "" : " (no career is loaded)"));
    return nullptr;
  }
  const EDraftStyle style = career.team->draftTypeData.GetDraftStyle();
  const auto* weights = WeightsOf(packs[static_cast<size_t>(packId - 1)], style);
  if (!weights || !*weights) {
    sv::Debug::LogError("StorageManager: draft pack " + std::to_string(packId) +
                        " has no weights for style " + std::to_string(static_cast<int>(style)));
    return nullptr;
  }
  return storage.GetRandomPlayerWithGivenStarRating(rating(**weights), exclusions);
}

}  // namespace

bool StorageManager::IsBatter(EPlayerPosition position) { return !IsPitcherPosition(position); }

// Depends on the order of the enum: the pitcher slots must stay together from SP1 to Closer,
// because any index outside that range counts as a batter.
bool StorageManager::IsBatter(ERosterPositionType slot) {
  const int index = static_cast<int>(slot);
  return index < static_cast<int>(ERosterPositionType::SP1) ||
         index > static_cast<int>(ERosterPositionType::Closer);
}

// Entry i stands for 10 - i stars, so the first positive weight is the highest rating: {0, 0, 0.2,
// 0.5, 0.3} gives 10 - 2 = 8. Entries after the tenth are ignored, and without a positive weight
// the result is 1.
int StorageManager::GetDraftMaxStar(std::span<const float> weights) {
  const size_t count = std::min(weights.size(), static_cast<size_t>(kWeights));
  for (size_t i = 0; i < count; ++i) {
    if (weights[i] > 0) return kWeights - static_cast<int>(i);
  }
  return 1;
}

int StorageManager::GetDraftMinStar(std::span<const float> weights) {
  const size_t count = std::min(weights.size(), static_cast<size_t>(kWeights));
  // Walks back from the last entry, so the weights {0, 0, 0.2, 0.5, 0.3} give 10 - 4 = 6. The test
  // comes before the decrement, which lets the unsigned index reach 0 and stop there without
  // wrapping.
  for (size_t i = count; i-- > 0;) {
    if (weights[i] > 0) return kWeights - static_cast<int>(i);
  }
  return kWeights;
}

const PlayerData* StorageManager::GetRandomPlayerWithGivenStarRating(
    int rating, std::span<const int> exclusions) const {
  return DrawFree(
      *this, rating, {&PitcherDataList, &BatterDataList},
      [&](const PlayerData& p) {
        return std::find(exclusions.begin(), exclusions.end(), p.ID) == exclusions.end();
      },
      "GetRandomPlayerWithGivenStarRating");
}

const PlayerData* StorageManager::GetPlayerFromDraftPick(int packId,
                                                         std::span<const int> exclusions) const {
  // Passing false makes GetDraftStar read entry 0 as 10 stars, the order in which pack weights are
  // stored.
  return DraftPick(*this, packId, exclusions,
                   [](std::span<const float> w) { return GetDraftStar(w, false); });
}

const PlayerData* StorageManager::GetLowestRatingPlayerFromDraftPick(
    int packId, std::span<const int> exclusions) const {
  // The rating is a target and not a promise: if no free player has it, the nearest rating with a
  // candidate is used.
  return DraftPick(*this, packId, exclusions, GetDraftMinStar);
}

const PlayerData* StorageManager::GetHighestRatingPlayerFromDraftPick(
    int packId, std::span<const int> exclusions) const {
  return DraftPick(*this, packId, exclusions, GetDraftMaxStar);
}

// Catchers and designated hitters belong to neither group and are found by position instead.
// Passing an earlier result as excludedId gives a second, different player.
int StorageManager::FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(bool outfield, int rating,
                                                                         int excludedId) const {
  const std::span<const Pos> field =
      outfield ? std::span<const Pos>(kOutfieldPositions) : std::span<const Pos>(kInfieldPositions);
  return IdOf(DrawFree(
      *this, rating, {&BatterDataList},
      [&](const PlayerData& p) { return p.ID != excludedId && IsOneOf(p.PlayerPosition, field); },
      "FindRandomFreeAgentHitterAtGivenPositionAndStarLevel"));
}

int StorageManager::FindRandomFreeAgentPitcherAtGivenStarLevel(int rating, bool starter,
                                                               int excludedId) const {
  return IdOf(DrawFree(
      *this, rating, {&PitcherDataList},
      [&](const PlayerData& p) {
        const bool role = starter ? p.PlayerPosition == Pos::Starter
                                  : IsOneOf(p.PlayerPosition, kRelieverPositions);
        return p.ID != excludedId && role;
      },
      "FindRandomFreeAgentPitcherAtGivenStarLevel"));
}

int StorageManager::FindRandomFreeAgentPositionAtGivenStarLevel(int rating,
                                                                EPlayerPosition position) const {
  // The cast gives both branches the common base pointer type, which the conditional operator
  // needs for two different table types.
  const PlayerDataList* table = IsPitcherPosition(position)
                                    ? static_cast<const PlayerDataList*>(&PitcherDataList)
                                    : &BatterDataList;
  return IdOf(DrawFree(
      *this, rating, {table}, [&](const PlayerData& p) { return p.PlayerPosition == position; },
      "FindRandomFreeAgentPositionAtGivenStarLevel"));
}

// GetRosterData fills its slots through this search, so opponents are also drawn without the
// user's own players.
int StorageManager::FindRandomPlayerAtStarLevel(int rating, ERosterPositionType slot) const {
  const int index = static_cast<int>(slot);
  // Must precede the mask lookup in FitsSlot, which indexes an array with the slot.
  if (index < 0 || index >= RosterData::SlotCount) return 0;
  const PlayerDataList* table = IsBatter(slot)
                                    ? static_cast<const PlayerDataList*>(&BatterDataList)
                                    : &PitcherDataList;
  return IdOf(DrawFree(
      *this, rating, {table}, [&](const PlayerData& p) { return FitsSlot(p, slot); },
      "FindRandomPlayerAtStarLevel for slot " + std::to_string(index)));
}

}  // namespace baseball
