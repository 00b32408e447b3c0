/*
 * Plays out a scripted batted ball without the match's own states. Starting a play stops the pitch
 * loop, builds a new game record, connects the rules, director and camera to it, and launches the
 * ball. Update then steps the follower each frame until it reports the base where the play ended,
 * and lets the rules settle the outs and bases once. The record and links must be in place before
 * the launch, since the rules and the director work through them.
 */
#include "baseball/field/FieldViewPlays.h"

#include <string>
#include <vector>

#include "baseball/field/Ball.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/foundation/career/StorageManager.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace baseball {

void FieldViewPlays::SetUpRecord(bool onFirst, int outs) {
  // The tables are loaded for the first play only and kept in root_ for later ones; the game
  // record is made new each time.
  if (!root_.StorageManager) {
    root_.StorageManager = std::make_unique<StorageManager>();
    root_.StorageManager->LoadPlayerData();
  }
  const StorageManager& tables = *root_.StorageManager;
  auto game = std::make_shared<GameData>();
  game->Scoreboard = std::make_shared<ScoreboardData>();
  game->Scoreboard->Inning = 1;
  game->HomeTeam = std::make_shared<TeamData>();
  game->VisitingTeam = std::make_shared<TeamData>();
  const auto& pitchers = tables.PitcherDataList.Players();
  game->HomeTeam->Pitcher = pitchers.empty() ? 0 : pitchers.front().ID;
  std::vector<int> order;
  for (const PlayerData& row : tables.BatterDataList.Players()) {
    // Takes the first nine batters, or fewer if the table is shorter.
    if (order.size() < 9) order.push_back(row.ID);
  }
  game->VisitingTeam->BattingOrder = order;
  ScoreboardData& board = *game->Scoreboard;
  // The runner is the last in the order, so with nine batters the ninth is on first. At least two
  // are needed so that he is not also the leadoff batter; otherwise first base stays empty, which
  // is -1.
  const int runner = onFirst && order.size() > 1 ? order.back() : -1;
  board.PlayerOnFirst = board.EarnedRunPlayerOnFirst = runner;
  board.PlayerOnSecond = board.PlayerOnThird = -1;
  board.EarnedRunPlayerOnSecond = board.EarnedRunPlayerOnThird = -1;
  board.Outs = board.EarnedRunOuts = outs;
  root_.ActiveGame = game;
}

void FieldViewPlays::PlayDoublePlay() {
  // Checked before anything is changed, so a failed call leaves the pitch loop running and the
  // last record in place.
  if (!director || !director->Ball) {
    sv::Debug::LogError("FieldViewPlays: the scene has no fielding director or ball");
    return;
  }
  if (pitchLoop) pitchLoop->SetEnabled(false);
  SetUpRecord(true, 0);
  rules_.links.app = &root_;
  rules_.links.driver = driver;
  // One link object serves both of the rules' interfaces, the field questions and the batted ball.
  rules_.links.field = &director->RulesLink();
  rules_.links.battedBall = &director->RulesLink();
  // The director and camera now point at members of this component, so they must not use these
  // links after it is gone.
  director->app = &root_;
  director->sim = &rules_;
  if (camera) {
    camera->links.app = &root_;
    camera->links.sim = &rules_;
  }
  PlayBoard::ResetPlay();
  director->Init(EGameStyle::HitBall);
  director->Ball->InitPosition({0, 1, 0});
  // The launch is worked out from this result, so it has to be set first.
  rules_.hitResult = EHitResult::GroundOutPossibleDP;
  rules_.DetermineHitBallPhysicsFromHitResultThenLaunchBall(kShortstopAngle);
  if (camera) camera->StartHitBall();
  director->StartFieldersAfterBallHit();
  director->StartBaserunnersAfterBallHit();
  follower_.Begin();
  playing_ = true;
  // Forgets the last play's base, so a first touch at that same base is still logged.
  lastBase_ = -1;
  sv::Debug::Log("FieldViewPlays: grounder at " + std::to_string(rules_.fFinalHitAngleUsed) +
                 " degrees, runner on first, nobody out");
}

void FieldViewPlays::Update() {
  if (!playing_ || !director || !director->Ball) return;
  follower_.Step(*director, rules_, *director->Ball);
  const int base = PlayBoard::iBaseTouchedByFielder;
  // Logs a base when it differs from the last one logged: a ball held at second for many frames
  // gives one line, and the throw to first gives another.
  if (PlayBoard::bFielderTouchingBaseWithBall && base != lastBase_) {
    lastBase_ = base;
    // The time since the start, as an input script counts it, to place a picture in the play.
    sv::Debug::Log("FieldViewPlays: ball at base " + std::to_string(base) + " at " +
                   std::to_string(sv::Time::unscaledTime()) + " s");
  }
  // While the follower reports -1 the play is still running.
  if (follower_.overAtBase() == -1) return;
  // Cleared before the rules settle the play, so the outs are counted once and later frames stop
  // at the guard above.
  playing_ = false;
  rules_.UpdateGameStatusAtEndOfPlay();
  const ScoreboardData& board = *root_.ActiveGame->Scoreboard;
  sv::Debug::Log("FieldViewPlays: play over at base " + std::to_string(follower_.overAtBase()) +
                 ", " + std::to_string(board.Outs) + " outs, first base " +
                 (board.PlayerOnFirst == -1 ? "empty" : "taken"));
}

const sv::MethodTable& FieldViewPlays::Methods() const {
  // Built on the first call and shared by all instances. A new play must be added here before a
  // script can call it by name.
  static const sv::MethodTable table =
      sv::MethodTable::Of<FieldViewPlays>().Add("PlayDoublePlay", &FieldViewPlays::PlayDoublePlay);
  return table;
}

}  // namespace baseball
