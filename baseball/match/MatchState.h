#pragma once
#include "baseball/foundation/common/SoundIds.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/match/FSMState.h"
#include "baseball/match/MatchContext.h"

namespace baseball {

class TestHit;

// Base of the match's own states: the way to the match's services, the game being played and
// the save, and the small steps several states share.
class MatchState : public FSMState {
 public:
  // A step a state does not describe does nothing.
  void Reason() override {}
  void Act() override {}

 protected:
  MatchState(StateID id, MatchContext& match) : FSMState(id), match(match) {}

  MatchDriver& driver() const { return *match.driver; }
  MatchRules& rules() const { return *match.rules; }
  MatchField& field() const { return *match.field; }
  MatchCamera& camera() const { return *match.camera; }
  MatchScreen& screen() const { return *match.screen; }

  static GameData& Game();
  static ScoreboardData& Board() { return *Game().Scoreboard; }
  static MyTeamData& Career();
  static SettingData& Settings();
  static bool IsTutorial();
  // The scene's test hook; null in a real match.
  static TestHit* TestHook();

  // A half inning of the tutorial begins: its hints stand in for the first dialog.
  static bool TutorialHalfBegins();
  bool UserBats() const { return driver().gameStyle == EGameStyle::HitBall; }
  void Request(Transition trans) const;
  void Request(float seconds, Transition trans) const;

  static void PlaySound(SoundIds id);
  // The crowd cheers the user's side: CrowdHit while the user bats, else CrowdBooShort.
  void PlayCrowdReaction() const;
  // The countdown `left` passes `mark` in this frame's time. A countdown that lands exactly on
  // the mark passes it on the next frame, so the step it starts still happens, once.
  static bool Crosses(float left, float mark);

  MatchContext& match;
};

}  // namespace baseball
