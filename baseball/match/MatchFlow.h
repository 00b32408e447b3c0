#pragma once
#include <string>

#include "baseball/foundation/common/EHitResult.h"
#include "baseball/match/MatchContext.h"

namespace baseball {

class GameData;
class PlayerData;
class ScoreboardData;

// What comes after a play and how a match is left: the at-bat driver's end-of-play decision,
// the extra-base offer, the booking of a finished game and the way back to the career menus.
class MatchFlow {
 public:
  // The runner the user may send on, the base he runs for and what the hit already gave him.
  struct ExtraBaseOffer {
    std::string title;
    int targetBase = 0;
    int basesGainedBefore = 0;
    int runnerId = -1;
  };

  // The choices the user's dialogs offer; none in the tutorial. A pick-off with a runner on
  // first and second base free.
  static bool ShouldPickOff(const GameData& game);
  // The fielding team's pitcher (the figure's player id) is tired and a reliever exists (a
  // non-zero id): below a fifth of his full vitality through the fifth inning, two fifths after.
  static bool ShouldChangePitcher(const GameData& game, int pitcherId, int relieverId);
  // The pitcher outclasses the batter by 90 rating points or more and a pinch hitter exists.
  static bool ShouldChangeBatter(const PlayerData& pitcher, const PlayerData& batter,
                                 int pinchHitterId);
  // A half inning ends: no outs, the bases and the earned-run record cleared.
  static void ClearBasesAndOuts(ScoreboardData& board);
  // The same batter again, the next one, or the end of the half inning, the game or a tutorial
  // step; always requests the next transition at once.
  static void HandleHitBallPlayEnd(MatchContext& match);
  // The offer after a double, a single or a fly out with a runner on second or third.
  static ExtraBaseOffer GoExtraBaseOffer(const GameData& game, EHitResult result);
  // The user keeps the runner where he is: the play ends a second later.
  static void StayBaseAction(MatchContext& match);
  // Books the finished game into the career (once, before the box score); true when the user won.
  static bool BookEndOfGame();
  // The box score's button: the career menu of the game's kind, through "loading".
  static void MenuAction();
  // The pause menu's home button: back to the career menus, the game not booked.
  static void HomeAction();

 private:
  static void SwitchTutorialSides(MatchContext& match);
  // A play short of the third out: the next pitch, or the end of a game that is won.
  static void NextPitchOrEndOfGame(MatchContext& match);
  // The third out: the end of the game when it is over, else of the half inning.
  static void EndHalfInningOrGame(MatchContext& match);
  static void LogGameFinished(const GameData& game);
  static void LoadLoading();
};

}  // namespace baseball
