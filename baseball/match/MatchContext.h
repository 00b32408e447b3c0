#pragma once
#include <string>

#include "baseball/match/MatchCamera.h"
#include "baseball/match/MatchDriver.h"
#include "baseball/match/MatchField.h"
#include "baseball/match/MatchRules.h"
#include "baseball/match/MatchScreen.h"
#include "baseball/match/ServiceRef.h"
#include "platform/core/Ref.h"

namespace baseball {

class GameControl;

// What the match states reach: the machine's own component and the match's services, which the
// match scene sets before the first frame. The game record and the save come from AppManager.
struct MatchContext {
  sv::Ref<GameControl> control;
  ServiceRef<MatchDriver> driver;
  ServiceRef<MatchRules> rules;
  ServiceRef<MatchField> field;
  ServiceRef<MatchCamera> camera;
  ServiceRef<MatchScreen> screen;

  // The first piece the match needs and lacks ("the rules engine", "a game to play" ...);
  // empty when the match has all it needs.
  std::string Missing() const;
};

}  // namespace baseball
