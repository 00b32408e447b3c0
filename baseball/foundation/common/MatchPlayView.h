#pragma once
#include "baseball/foundation/common/ComponentLink.h"

namespace baseball {

// What the task rules read of the match in progress when they judge a play. The match's at-bat
// driver implements it and attaches itself while a match runs.
class MatchPlayView : public ComponentLink<MatchPlayView> {
 public:
  // The user's team bats this half inning (else it pitches).
  virtual bool IsUserBatting() const = 0;
  // How many pitch types were thrown for a strike to the current batter.
  virtual int StrikePitchTypeCount() const = 0;
  // The pitch just thrown was a strike (a swing and miss, or in the zone).
  virtual bool WasPitchAStrike() const = 0;

 protected:
  ~MatchPlayView() = default;
};

}  // namespace baseball
