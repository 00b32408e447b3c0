#pragma once
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/common/EUpgradeCategory.h"
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

class PlayerData;

// One team: name, number and logo, the 22 roster slots holding player ids (0 = empty) and the
// nine coach upgrade levels. Also the rules that say who may stand where and that place a newly
// acquired player on the user's roster.
//
// Players are looked up in the current tables (DataTables::Current); the inactive lists
// are those of the current career (StoreManager::Current). An empty slot, or one holding an id
// the tables do not know, fits nobody, counts as rating 0 and is beaten by any player.
class RosterData {
 public:
  std::optional<std::string> Name;
  int ID = 0;     // 0 the user's team; an opponent carries the number of the season team
  int ArtId = 0;  // logo art id

  int Catcher = 0;
  int FirstBase = 0;
  int SecondBase = 0;
  int ThirdBase = 0;
  int Shortstop = 0;
  int LeftField = 0;
  int CenterField = 0;
  int RightField = 0;
  int DesignatedHitter = 0;
  int Sub1 = 0;
  int Sub2 = 0;
  int Sub3 = 0;
  int SP1 = 0;
  int SP2 = 0;
  int SP3 = 0;
  int SP4 = 0;
  int SP5 = 0;
  int LongRelief = 0;
  int RP1 = 0;
  int RP2 = 0;
  int SetupMan = 0;
  int Closer = 0;

  // Coach levels 0..GlobeData::UpgradeLevel, in the saved order (not EUpgradeCategory's).
  int PitchingCoach = 0;
  int HittingCoach = 0;
  int BaseCoach = 0;
  int Trainer = 0;
  int PitchCalling = 0;
  int CatcherArm = 0;
  int InfieldHands = 0;
  int OutfieldHands = 0;
  int OutfieldArms = 0;

  static constexpr int SlotCount = 22;

  // The player id in the slot; 0 outside 0..21.
  int GetRosterPositionType(ERosterPositionType slot) const;
  // Nothing outside 0..21.
  void SetRosterPositionPlayer(int playerId, ERosterPositionType slot);
  // The first slot holding the id; Inactive when none.
  ERosterPositionType GetPosition(int playerId) const;

  int GetUpgradeLevel(EUpgradeCategory category) const;
  void SetUpgradeLevel(EUpgradeCategory category, int level);
  void ResetUpgrade();

  // Average ratings of the batting slots (hitting + power + speed, / 36) and of the pitching
  // slots (arm + stuff + control, / 30), for the automatic game.
  float GetAvgBat() const;
  float GetAvgPitch() const;

  // The player fits the slot: its accepted-position mask AND his position is not 0.
  bool ValidateInactiveSwap(int playerId, ERosterPositionType slot) const;
  // Each slot's player fits the other slot.
  bool ValidateSwap(ERosterPositionType slot1, ERosterPositionType slot2) const;
  // The players the swap dialog offers for a slot, or, for Inactive, for the inactive player.
  std::vector<int> GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(
      ERosterPositionType slot, int inactivePlayerId) const;
  // When the inactive player fits the slot, he takes it and the slot's player becomes inactive.
  void SwapWithInactive(int inactivePlayerId, ERosterPositionType slot);

  // The player beats the slot's occupant: higher star rating, or equal rating and a strictly
  // greater weighted sum of the candidate's kind.
  bool IsPlayerBetterThanPersonCurrentlyInRosterSlot(const PlayerData& player,
                                                     ERosterPositionType slot) const;
  // The weakest slot of the slot's group (outfield with the flag, RP1-RP2, SP2-SP5, Sub1-Sub3);
  // any other slot is its own answer. Ties keep the earlier slot.
  ERosterPositionType FindRosterSlotOfWorstPlayerInSimilarSlot(ERosterPositionType slot,
                                                               bool outfield) const;
  // Where the player should go, coming from his previous slot (Inactive for a new or inactive
  // player); Inactive when nowhere.
  ERosterPositionType GetMostReasonableRosterSlotForPlayer(int playerId,
                                                           ERosterPositionType previous) const;
  // Places a newly acquired (already inactive) player and moves down everyone he pushes aside;
  // true when a swap was made. `placed` is the new player's slot, or Inactive.
  bool ReorganizeNewlyAcquiredPlayerOntoRosterAsMakesSense(int playerId,
                                                           ERosterPositionType& placed);
  // Clean-up of a drawn team: the best starter to SP1, better bench players into the field.
  void InitAdjust();

  static const MemberList<RosterData>& Members();

 private:
  bool Beats(int candidateId, ERosterPositionType slot) const;
  int RatingIn(ERosterPositionType slot) const;
  void SwapSlots(ERosterPositionType a, ERosterPositionType b);
};

}  // namespace baseball
