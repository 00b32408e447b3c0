/*
 * Holds the team's roster slots and coach levels, reached by number through tables of member
 * pointers, and decides who plays where. For a new player it walks a list of slots to try, finds
 * the weakest occupant of each group and swaps the player in if he is better. The displaced player
 * goes to the career's inactive list and is then tried elsewhere in the same way, so one arrival
 * can move several players. Ratings come from the current data tables and the inactive lists from
 * the current store.
 */
#include "baseball/foundation/save/RosterData.h"

#include <array>
#include <bit>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/foundation/save/StoreManager.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using Slot = ERosterPositionType;
using Pos = EPlayerPosition;

// The numeric value of a slot is its index here, so the order must follow ERosterPositionType. The
// loops below also count on batters coming first, up to Sub3, and pitchers from SP1 to the end.
constexpr std::array<int RosterData::*, RosterData::SlotCount> kSlots = {
    &RosterData::Catcher,     &RosterData::FirstBase,        &RosterData::SecondBase,
    &RosterData::ThirdBase,   &RosterData::Shortstop,        &RosterData::LeftField,
    &RosterData::CenterField, &RosterData::RightField,       &RosterData::DesignatedHitter,
    &RosterData::Sub1,        &RosterData::Sub2,             &RosterData::Sub3,
    &RosterData::SP1,         &RosterData::SP2,              &RosterData::SP3,
    &RosterData::SP4,         &RosterData::SP5,              &RosterData::LongRelief,
    &RosterData::RP1,         &RosterData::RP2,              &RosterData::SetupMan,
    &RosterData::Closer};

// Indexed by EUpgradeCategory.
constexpr std::array<int RosterData::*, 9> kCoaches = {
    &RosterData::HittingCoach, &RosterData::BaseCoach,     &RosterData::Trainer,
    &RosterData::PitchingCoach, &RosterData::PitchCalling, &RosterData::CatcherArm,
    &RosterData::InfieldHands, &RosterData::OutfieldHands, &RosterData::OutfieldArms};

bool IsSlot(Slot slot) {
  return static_cast<int>(slot) >= 0 && static_cast<int>(slot) < RosterData::SlotCount;
}

Slot SlotAt(int index) { return static_cast<Slot>(index); }

// Null when no tables are loaded, so callers test the result before they read a rating.
const PlayerData* Player(int id) {
  const DataTables* tables = DataTables::Current();
  return tables ? tables->GetPlayerByID(id) : nullptr;
}

// The store keeps ownership; the pointer is null when there is no store or it holds no career.
MyTeamData* Career() {
  StoreManager* store = StoreManager::Current();
  return store ? store->myTeamData.get() : nullptr;
}

// Breaks ties between equal overall ratings. Speed counts half for a batter and stuff one and a
// half times for a pitcher: speed 60, hitting 70 and power 80 give 30 + 70 + 80 = 180.
float WeightedSum(const PlayerData& p, bool batter) {
  return batter ? p.SpeedRating * 0.5f + p.HittingRating + p.PowerRating
                : p.StuffRating * 1.5f + p.ArmRating + p.ControlRating;
}

// The slots whose weakest player a try looks for; any slot outside the groups stands alone.
std::vector<Slot> Group(Slot slot, bool outfield) {
  // Only a player listed as a general outfielder is measured against all three outfield slots; for
  // anyone else left field stands alone.
  if (slot == Slot::LeftField && outfield) return {Slot::LeftField, Slot::CenterField, Slot::RightField};
  // A group opens only from its first slot, so the try lists below name RP1, SP2 and Sub1 to mean
  // the whole group.
  if (slot == Slot::RP1) return {Slot::RP1, Slot::RP2};
  if (slot == Slot::SP2) return {Slot::SP2, Slot::SP3, Slot::SP4, Slot::SP5};
  if (slot == Slot::Sub1) return {Slot::Sub1, Slot::Sub2, Slot::Sub3};
  return {slot};
}

// The tries of a player pushed out of a slot, by that slot.
std::vector<Slot> TriesAfter(Slot previous) {
  // An empty list ends the chain: the displaced player stays on the inactive list. LongRelief and
  // RP1 name each other, which cannot loop because each move needs a strictly better player.
  switch (previous) {
    case Slot::DesignatedHitter: return {Slot::Sub1};
    case Slot::Sub1: case Slot::Sub2: case Slot::Sub3: return {};
    case Slot::SP1: return {Slot::SP2};
    case Slot::SP2: case Slot::SP3: case Slot::SP4: case Slot::SP5: return {};
    case Slot::LongRelief: return {Slot::RP1};
    case Slot::RP1: case Slot::RP2: return {Slot::LongRelief};
    case Slot::SetupMan: return {Slot::RP1};
    case Slot::Closer: return {Slot::SetupMan, Slot::RP1};
    default: return {Slot::DesignatedHitter, Slot::Sub1};  // the eight fielding slots
  }
}

// The tries of a new or inactive player, by his position.
std::vector<Slot> TriesFor(Pos position) {
  const int flag = static_cast<int>(position);
  // Values that combine several flags fail the single-bit test and go on to the switch. Flag 4,
  // for example, has two trailing zero bits and so gives slot 2, SecondBase.
  if (flag >= static_cast<int>(Pos::Catcher) && flag <= static_cast<int>(Pos::RightField) &&
      std::has_single_bit(static_cast<unsigned>(flag))) {
    // The eight fielding positions are the flags 1..128 of the slots 0..7.
    return {SlotAt(std::countr_zero(static_cast<unsigned>(flag))), Slot::DesignatedHitter, Slot::Sub1};
  }
  switch (position) {
    case Pos::Outfield: return {Slot::LeftField, Slot::DesignatedHitter, Slot::Sub1};
    case Pos::DesignatedHitter: return {Slot::DesignatedHitter, Slot::Sub1};
    case Pos::Starter: return {Slot::SP1, Slot::SP2};
    case Pos::LongRelief: return {Slot::LongRelief, Slot::RP1};
    case Pos::MiddleRelief: return {Slot::RP1, Slot::LongRelief};
    case Pos::ShortRelief: return {Slot::Closer, Slot::SetupMan, Slot::RP1};
    default: return {};
  }
}

}  // namespace

// Answers 0 for a value that is no slot, the same number that SwapWithInactive takes as an empty
// slot.
int RosterData::GetRosterPositionType(ERosterPositionType slot) const {
  return IsSlot(slot) ? this->*kSlots[static_cast<int>(slot)] : 0;
}

// Overwrites the slot without checking the position or clearing the player's former slot; the
// caller must first find a place for whoever stood there.
void RosterData::SetRosterPositionPlayer(int playerId, ERosterPositionType slot) {
  if (IsSlot(slot)) this->*kSlots[static_cast<int>(slot)] = playerId;
}

// The lowest matching slot wins, so asking for id 0 finds the first slot that holds 0.
ERosterPositionType RosterData::GetPosition(int playerId) const {
  for (int i = 0; i < SlotCount; ++i) {
    if (this->*kSlots[i] == playerId) return SlotAt(i);
  }
  return Slot::Inactive;
}

int RosterData::GetUpgradeLevel(EUpgradeCategory category) const {
  const int index = static_cast<int>(category);
  return index >= 0 && index < static_cast<int>(kCoaches.size()) ? this->*kCoaches[index] : 0;
}

void RosterData::SetUpgradeLevel(EUpgradeCategory category, int level) {
  const int index = static_cast<int>(category);
  if (index >= 0 && index < static_cast<int>(kCoaches.size())) this->*kCoaches[index] = level;
}

void RosterData::ResetUpgrade() {
  for (int RosterData::*coach : kCoaches) this->*coach = 0;
}

// Twelve batting slots with three ratings each make the divisor 36. A slot without a known batter
// adds nothing but still counts: eleven batters rated 60 throughout give 1980 / 36 = 55, not 60.
float RosterData::GetAvgBat() const {
  const DataTables* tables = DataTables::Current();
  float sum = 0;
  for (int i = 0; tables && i <= static_cast<int>(Slot::Sub3); ++i) {
    if (const PlayerData* p = tables->BatterDataList.getByID(this->*kSlots[i])) {
      sum += p->HittingRating + p->PowerRating + p->SpeedRating;
    }
  }
  return sum / 36;
}

// The ten pitching slots with three ratings each make the divisor 30, and gaps lower the result as
// in GetAvgBat.
float RosterData::GetAvgPitch() const {
  const DataTables* tables = DataTables::Current();
  float sum = 0;
  for (int i = static_cast<int>(Slot::SP1); tables && i < SlotCount; ++i) {
    if (const PlayerData* p = tables->PitcherDataList.getByID(this->*kSlots[i])) {
      sum += p->ArmRating + p->StuffRating + p->ControlRating;
    }
  }
  return sum / 30;
}

// The table holds a mask of the positions each slot accepts, and one shared bit with the player's
// position is enough. An unknown player or a value that is no slot fails.
bool RosterData::ValidateInactiveSwap(int playerId, ERosterPositionType slot) const {
  const PlayerData* p = Player(playerId);
  return p && IsSlot(slot) &&
         (GlobeData::RosterPositionNum[static_cast<int>(slot)] & static_cast<int>(p->PlayerPosition)) != 0;
}

// Each player must fit the other's slot. If either argument is no slot, one of the two checks
// fails.
bool RosterData::ValidateSwap(ERosterPositionType slot1, ERosterPositionType slot2) const {
  return ValidateInactiveSwap(GetRosterPositionType(slot1), slot2) &&
         ValidateInactiveSwap(GetRosterPositionType(slot2), slot1);
}

std::vector<int> RosterData::GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(
    ERosterPositionType slot, int inactivePlayerId) const {
  std::vector<int> eligible;
  for (int i = 0; i < SlotCount; ++i) {
    const Slot other = SlotAt(i);
    if (other == slot) continue;
    // With Inactive as the slot, the question is turned round: which roster players could the
    // given inactive player replace? Otherwise inactivePlayerId is not used, and both players must
    // fit after the trade.
    const bool fits = slot == Slot::Inactive ? ValidateInactiveSwap(inactivePlayerId, other)
                                             : ValidateSwap(other, slot);
    if (fits) eligible.push_back(this->*kSlots[i]);
  }
  const MyTeamData* career = Career();
  // Inactive players are offered only for a real slot, and they need to fit one way only, since
  // the man they replace leaves the roster.
  if (slot == Slot::Inactive || !career) return eligible;
  for (const std::vector<int>* list : {&career->inactiveBatter, &career->inactivePitcher}) {
    for (int id : *list) {
      if (ValidateInactiveSwap(id, slot)) eligible.push_back(id);
    }
  }
  return eligible;
}

void RosterData::SwapWithInactive(int inactivePlayerId, ERosterPositionType slot) {
  // A refusal is silent, so a caller that needs to know must read the slot afterwards.
  if (!ValidateInactiveSwap(inactivePlayerId, slot)) return;
  MyTeamData* career = Career();
  if (!career) {
    // Without the career's lists the displaced player would belong nowhere: keep the roster.
    sv::Debug::LogError("RosterData.SwapWithInactive: no career is loaded; the roster is kept");
    return;
  }
  // Read before the slot is overwritten, or the displaced player's id would be lost. A 0 means
  // nobody stood there, and no such entry may reach the inactive list.
  const int displaced = GetRosterPositionType(slot);
  if (displaced != 0) career->AddInactivePlayer(displaced);
  career->RemoveInactivePlayer(inactivePlayerId);
  SetRosterPositionPlayer(inactivePlayerId, slot);
}

bool RosterData::IsPlayerBetterThanPersonCurrentlyInRosterSlot(const PlayerData& player,
                                                               ERosterPositionType slot) const {
  const PlayerData* occupant = Player(GetRosterPositionType(slot));
  // A slot without a known player loses to anyone.
  if (!occupant) return true;
  if (occupant->OverallRating != player.OverallRating) {
    return occupant->OverallRating < player.OverallRating;
  }
  const bool batter = player.IsBatter();
  // The comparison is strict, so a full tie leaves the occupant in place. The reorganizing chain
  // relies on this to come to an end.
  return WeightedSum(player, batter) > WeightedSum(*occupant, batter);
}

// An unknown candidate beats nobody. In the search for the worst slot this keeps an empty slot as
// the worst once it is found.
bool RosterData::Beats(int candidateId, ERosterPositionType slot) const {
  const PlayerData* candidate = Player(candidateId);
  return candidate && IsPlayerBetterThanPersonCurrentlyInRosterSlot(*candidate, slot);
}

ERosterPositionType RosterData::FindRosterSlotOfWorstPlayerInSimilarSlot(ERosterPositionType slot,
                                                                         bool outfield) const {
  const std::vector<Slot> group = Group(slot, outfield);
  Slot worst = group.front();
  for (size_t i = 1; i < group.size(); ++i) {
    // The worst so far gives way when its player beats the next one. With overall ratings 70, 65,
    // 68 and 72 in SP2 to SP5, SP2 gives way to SP3, which then stays.
    if (Beats(GetRosterPositionType(worst), group[i])) worst = group[i];
  }
  return worst;
}

// Takes the first try in which the player beats the weakest occupant, not the slot where he would
// gain most. A real previous slot selects the lists for displaced players; Inactive selects by
// position. Whether he fits the slot is checked later, by SwapWithInactive.
ERosterPositionType RosterData::GetMostReasonableRosterSlotForPlayer(
    int playerId, ERosterPositionType previous) const {
  const PlayerData* player = Player(playerId);
  if (!player) return Slot::Inactive;
  const bool outfield = player->PlayerPosition == Pos::Outfield;
  const std::vector<Slot> tries =
      IsSlot(previous) ? TriesAfter(previous) : TriesFor(player->PlayerPosition);
  for (Slot attempt : tries) {
    const Slot weakest = FindRosterSlotOfWorstPlayerInSimilarSlot(attempt, outfield);
    if (IsPlayerBetterThanPersonCurrentlyInRosterSlot(*player, weakest)) return weakest;
  }
  return Slot::Inactive;
}

// Say a right fielder rated 80 replaces a 75, who replaces a designated hitter rated 70, who
// replaces a substitute rated 60. If each fits his new slot, the last one stays inactive, having
// no tries left, and placed still names right field.
bool RosterData::ReorganizeNewlyAcquiredPlayerOntoRosterAsMakesSense(int playerId,
                                                                     ERosterPositionType& placed) {
  Slot slot = GetMostReasonableRosterSlotForPlayer(playerId, Slot::Inactive);
  placed = slot;
  bool swapped = false;
  // Each move puts a strictly stronger player into a slot, so the chain ends. A move that is
  // refused ends it too, so no player is ever left in two places.
  while (slot != Slot::Inactive) {
    // Must be read before the swap; this player is the next one to be placed.
    const int displaced = GetRosterPositionType(slot);
    SwapWithInactive(playerId, slot);
    // SwapWithInactive reports nothing, so the slot itself shows a refusal. If an earlier move
    // succeeded, placed and the true result stand.
    if (GetRosterPositionType(slot) != playerId) {
      if (!swapped) placed = Slot::Inactive;
      break;
    }
    swapped = true;
    slot = GetMostReasonableRosterSlotForPlayer(displaced, slot);
    playerId = displaced;
  }
  return swapped;
}

int RosterData::RatingIn(ERosterPositionType slot) const {
  const PlayerData* p = Player(GetRosterPositionType(slot));
  return p ? p->OverallRating : 0;
}

// Exchanges the two ids without a fit check, so callers validate first where positions can differ.
// The inactive lists are not involved.
void RosterData::SwapSlots(ERosterPositionType a, ERosterPositionType b) {
  const int first = GetRosterPositionType(a);
  SetRosterPositionPlayer(GetRosterPositionType(b), a);
  SetRosterPositionPlayer(first, b);
}

void RosterData::InitAdjust() {
  for (int s = static_cast<int>(Slot::SP1); s <= static_cast<int>(Slot::SP5); ++s) {
    // Brings the highest overall rating to SP1 without sorting the rest: 70, 75, 72, 80, 60
    // becomes 80, 70, 72, 75, 60.
    if (RatingIn(Slot::SP1) < RatingIn(SlotAt(s))) SwapSlots(Slot::SP1, SlotAt(s));
  }
  for (int p = static_cast<int>(Slot::Catcher); p <= static_cast<int>(Slot::DesignatedHitter); ++p) {
    for (int q = static_cast<int>(Slot::Sub1); q <= static_cast<int>(Slot::Sub3); ++q) {
      // Ratings are read afresh each time, so after a swap the next substitute must beat the new
      // starter. A benched starter can still win a later slot in this pass.
      if (RatingIn(SlotAt(p)) < RatingIn(SlotAt(q)) && ValidateSwap(SlotAt(p), SlotAt(q))) {
        SwapSlots(SlotAt(p), SlotAt(q));
      }
    }
  }
}

// This order is the order of the saved text, separate from kSlots and kCoaches. The field names
// are the keys, so after a rename the value under the old key is skipped on loading.
const MemberList<RosterData>& RosterData::Members() {
  using R = RosterData;
  static const MemberList<R> members = {
      SAVE_FIELD(R, Name),          SAVE_FIELD(R, ID),           SAVE_FIELD(R, ArtId),
      SAVE_FIELD(R, Catcher),       SAVE_FIELD(R, FirstBase),    SAVE_FIELD(R, SecondBase),
      SAVE_FIELD(R, ThirdBase),     SAVE_FIELD(R, Shortstop),    SAVE_FIELD(R, LeftField),
      SAVE_FIELD(R, CenterField),   SAVE_FIELD(R, RightField),   SAVE_FIELD(R, DesignatedHitter),
      SAVE_FIELD(R, Sub1),          SAVE_FIELD(R, Sub2),         SAVE_FIELD(R, Sub3),
      SAVE_FIELD(R, SP1),           SAVE_FIELD(R, SP2),          SAVE_FIELD(R, SP3),
      SAVE_FIELD(R, SP4),           SAVE_FIELD(R, SP5),          SAVE_FIELD(R, LongRelief),
      SAVE_FIELD(R, RP1),           SAVE_FIELD(R, RP2),          SAVE_FIELD(R, SetupMan),
      SAVE_FIELD(R, Closer),        SAVE_FIELD(R, PitchingCoach), SAVE_FIELD(R, HittingCoach),
      SAVE_FIELD(R, BaseCoach),     SAVE_FIELD(R, Trainer),      SAVE_FIELD(R, PitchCalling),
      SAVE_FIELD(R, CatcherArm),    SAVE_FIELD(R, InfieldHands), SAVE_FIELD(R, OutfieldHands),
      SAVE_FIELD(R, OutfieldArms)};
  return members;
}

}  // namespace baseball
