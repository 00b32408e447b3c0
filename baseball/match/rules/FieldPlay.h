#pragma once
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/match/rules/DefenseType.h"
#include "baseball/match/rules/PitchData.h"

namespace baseball {

class PlayerData;

// What the rules engine reads of the field play: the fielding director's alignments and
// batter, the pitcher figure's pitch now thrown and the pitch table. The field play implements
// it; tests and the whole-game simulation have their own.
class FieldPlay {
 public:
  virtual DefenseType defenseTypeInfield() const = 0;
  virtual DefenseType defenseTypeOutfield() const = 0;
  // The player id of the batter figure at the plate.
  virtual int BatterId() const = 0;
  // The match has a pitcher figure (the pitch questions below are only asked when it has).
  virtual bool HasPitcher() const = 0;
  virtual EPitchType currentPitch() const = 0;
  // Both target coordinates of the pitch now thrown lie from 1 to 3.
  virtual bool IsStrike() const = 0;
  // The pitch now thrown is aimed at this batter.
  virtual bool IsHitByPitch(const PlayerData& batter) const = 0;
  // 0 to 0.2: how much the pitch repeats the last target and type.
  virtual float RepeatRate() const = 0;
  // The user's pitch landed on the other side of the zone's edge from where it was aimed.
  virtual bool bStrikeError() const = 0;
  // The pitch table's row of the pitch type; none for a type the table lacks.
  virtual const PitchData* PitchDataFor(EPitchType pitch) const = 0;
  // A contact turned a steal into a hit and run: the middle infielders stop covering the base.
  virtual void StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData() = 0;

 protected:
  ~FieldPlay() = default;
};

}  // namespace baseball
