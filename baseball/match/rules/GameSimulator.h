#pragma once
#include <memory>
#include <optional>

#include "baseball/foundation/common/EMatchInnings.h"
#include "baseball/match/rules/AtBatDriver.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/BoxScore.h"
#include "baseball/match/rules/FieldPlay.h"

namespace baseball {

class AppManager;
class RosterData;
class RulesRandom;

// A whole game between two computer sides, played pitch by pitch by the rules engine alone: no
// field, no screen. Each pitch goes the way it goes while the user pitches in a match, with a
// stand-in pitcher choosing the pitch and its target; a batted ball lands foul when its angle
// is outside the foul lines. After every play the batter, the count, the half inning and the
// game move on as the match flow does, and the tired pitcher or a weak batter is replaced as
// the match offers it. The game ends as soon as the home team leads in the bottom of the last
// or an extra inning, with its pitchers of record in line for the win, loss and save; crediting
// them is the end of the game's own booking (GameData::UpdateEndOfGamePlayerStatsForGivenGame),
// done once by the caller as the match's end-of-game state does.
//
// Every draw, the stand-in pitcher's too, comes from the given source, so a seed replays the
// whole game.
class GameSimulator final : private AtBatDriver, private FieldPlay {
 public:
  // Plays the app's active game, whose tables must know every player of both line-ups.
  GameSimulator(AppManager& app, RulesRandom& random, int userInningsPlayed = 200);

  BoxScore Play();

  // The user's side of the next pitch when a person plays one of the teams: the pitch, its
  // target and its release on the timing ring (the user pitches), or whether the batter swings
  // or bunts (the user bats). Each holds for one pitch; without one the stand-ins decide.
  struct UserPitch {
    EPitchType type = EPitchType::Fastball;
    float targetX = 2;
    float targetY = 2;
    float throwOffset = 0.5f;
  };
  void SetUserPitch(const UserPitch& pitch) { userPitch_ = pitch; }
  void SetUserSwing(bool swing, bool bunt) {
    userSwing_ = swing;
    userBunt_ = bunt;
  }
  // The user's runner on first tries to steal on the next pitch, or stays; without a call the
  // stand-in decides.
  void SetUserSteal(bool steal) { userSteal_ = steal; }
  // Pitch by pitch: Begin once, Substitute before each batter, PlayPitch until it reports the
  // batter's turn over, until over().
  void Begin();
  void Substitute();
  // One pitch; true when it ended the batter's turn.
  bool PlayPitch();
  bool over() const { return over_; }
  const BoxScore& box() const { return box_; }
  const BaseballSim& sim() const { return sim_; }
  // The last pitch thrown and where it crossed the zone.
  EPitchType pitch() const { return pitch_; }
  float targetX() const { return targetX_; }
  float targetY() const { return targetY_; }
  // The last pitch was put in play (a foul too).
  bool contact() const { return contact_; }

  // A game ready for its first pitch: the nine batting slots of each roster in order bat, the
  // first starter pitches with full stamina, the scoreboard and the pitchers of record are
  // empty.
  static std::shared_ptr<GameData> NewGame(const AppManager& app, const RosterData& home,
                                           const RosterData& visiting, EMatchInnings innings);

 private:
  // AtBatDriver.
  EGameStyle gameStyle() const override { return EGameStyle::ThrowBall; }
  bool isBunting() const override { return bunting_; }
  bool isStealing() const override { return stealing_; }
  void StartHitAndRun() override { stealing_ = false; }
  bool WasPitchAStrike() const override { return strike_; }
  void MarkStrikePitch(EPitchType) override {}

  // FieldPlay.
  DefenseType defenseTypeInfield() const override { return DefenseType::Straightaway; }
  DefenseType defenseTypeOutfield() const override { return DefenseType::Straightaway; }
  int BatterId() const override;
  bool HasPitcher() const override { return true; }
  EPitchType currentPitch() const override { return pitch_; }
  bool IsStrike() const override;
  bool IsHitByPitch(const PlayerData& batter) const override;
  float RepeatRate() const override { return 0.0f; }
  bool bStrikeError() const override { return false; }
  const PitchData* PitchDataFor(EPitchType) const override { return nullptr; }
  void StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData() override {}

  const PlayerData& CurrentPitcher() const;
  const PlayerData& CurrentBatter() const;
  void ChoosePitch(const PlayerData& pitcher);
  bool Contact(const PlayerData& pitcher, const PlayerData& batter, bool userBatting);
  // Books the play and moves the batter on unless he stays at the plate; true when the
  // batter's turn ended (his own play, or the third out, or the end of the game).
  bool Book(bool batterDone);
  void NextBatter();
  void EndHalfInning();
  int Side() const;

  AppManager& app_;
  GameData& game_;
  RulesRandom& random_;
  int innings_;
  BaseballSim sim_;
  BoxScore box_;
  EPitchType pitch_ = EPitchType::Fastball;
  float targetX_ = 2.0f;
  float targetY_ = 2.0f;
  bool bunting_ = false;
  bool stealing_ = false;
  bool strike_ = false;
  bool over_ = false;
  std::optional<UserPitch> userPitch_;
  std::optional<bool> userSwing_;
  std::optional<bool> userSteal_;
  bool userBunt_ = false;
  bool contact_ = false;
};

}  // namespace baseball
