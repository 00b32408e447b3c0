/*
 * Runs the bowling lane as a state machine: Update calls one handler for the current gameStatus,
 * and the handlers move it from aiming through the flick, the roll and the settling of pins to the
 * next throw or the end. The same throw code serves a short chained game, judged by
 * LaneRules::Decide, and a full game for one or two players, written to score sheets by Record.
 * battleActives holds which pins count as standing, while the pins' active state is what is shown;
 * the two are brought together in Rest. Camera moves are only requested here and are carried out
 * in LateUpdate.
 */
#include "sports/bowling/BowlingGameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hub/ballpump/ChainResult.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "sports/bowling/CameraAdjust.h"
#include "sports/bowling/FlickLaunch.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/InputHelper.h"
#include "sports/bowling/LaneDressing.h"
#include "sports/bowling/LaneRules.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "sports/bowling/SoudEffectController.h"
#include "sports/bowling/StatisticsPreference.h"
#include "sports/bowling/WordAnimation.h"

namespace bowling {
namespace {

const sv::Vector3 kNearPosition{-0.03431397f, 0.6236784f, -7};
const sv::Vector3 kNearEuler{6, 180, 0};
// The ball's tumble on the deck, while the pins settle and while they rest.
const sv::Vector3 kDeckSpin{-32, 16, 8};
const sv::Vector3 kSettleSpin{-13, 7, 3};
const sv::Vector3 kRestSpin{-11, 5, 3};
constexpr float kCameraPush = 60;
constexpr float kTrailReach = 100;
constexpr const char* kRunway = "runway_plane";

void Show(sv::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing object or renderer gives default bounds, so callers need no check of their own.
sv::Bounds BoundsOf(const sv::GameObject* object) {
  sv::Renderer* renderer = object ? object->GetComponent<sv::Renderer>() : nullptr;
  return renderer ? renderer->bounds() : sv::Bounds{};
}

}  // namespace

sv::Ref<BowlingGameController> BowlingGameController::instance;
int BowlingGameController::selectedPlayerMode = BowlingGameController::GAME_MODE_SINGLE_PLAYER;

void BowlingGameController::next() { sv::SceneManager::LoadScene(currentscene + 2); }

void BowlingGameController::Awake() {
  instance = this;
  InputHelper::SetMultiTouchEnabled(false);
  // Loaded before the sound components wake, which decide by it whether the lane has sound.
  GamePreference::loadLaneSoundVolume();
}

// Real time in whole milliseconds, so 1.25 s gives 1250; the waits and the flick compare
// differences between two such values.
int BowlingGameController::Now() {
  return static_cast<int>(std::lround(sv::Time::realtimeSinceStartup() * 1000.0));
}

void BowlingGameController::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  playedTimes = 0;
  // The camera is adjusted before its pose is recorded below, so each return to the start view
  // lands on the adjusted position.
  if (sv::Camera* camera = backCamera ? backCamera->GetComponent<sv::Camera>() : nullptr) {
    CameraAdjust::adjustCameraPosition(*camera);
  }
  cameraNear_ = {kNearPosition, sv::Quaternion::Euler(kNearEuler)};
  if (backCamera) {
    cameraBegin_ = {backCamera->transform()->position(), backCamera->transform()->rotation()};
  }
  Show(fingerTrail.get(), false);
  MeasureScreen();
  const int sceneId = GamePreference::getSceneId();
  const auto texture = SceneTextureBuilder::getSceneTexture(sceneId);
  LaneDressing::Dress(*texture, sceneId, guiBackground.get());
  // Poses are taken before anything rolls; every later reset of ball and pins goes back to them.
  ballStart_ = {ballObject->transform()->position(), ballObject->transform()->rotation()};
  for (size_t i = 0; i < battles.size() && i < battlePoses_.size(); ++i) {
    battlePoses_[i] = {battles[i]->transform()->position(), battles[i]->transform()->rotation()};
  }
  LaneDressing::DressBall(ballObject.get(), *texture, sceneId);
  if (fullGame) {
    // Read before this run's games are counted: a player's first game still gets the prompt.
    StatisticsPreference::GetFiveStar();
    initScoreBoard(*texture);
  }
  NewGame();
}

// The one player's sheet over the sheet's labels, its texts in the theme's score-board colour.
void BowlingGameController::initScoreBoard(const SceneTexture& texture) {
  auto colour = [&](const sv::Ref<sv::Text>& label) {
    if (label) label->SetColor(texture.scoreBoardColor);
  };
  for (const auto& box : scoreSheet.boxes) colour(box);
  for (const auto& total : scoreSheet.totals) colour(total);
  colour(scoreSheet.total);
  playerMode = selectedPlayerMode;
  // Both players' boards write to the same labels, which is why one must be deactivated before the
  // other is activated.
  if (playerMode == GAME_MODE_MULTI_PLAYER) {
    scoreBoardForPlayer2 = std::make_unique<BowlingScoreBoard>(scoreSheet);
    scoreBoardForPlayer1 = std::make_unique<BowlingScoreBoard>(scoreSheet);
  } else {
    scoreBoardForPlayer1 = std::make_unique<ScoreBoardSingleMode>(scoreSheet);
  }
  Show(gui_texture_score_background.get(), false);
  StartSheets();
}

// Scales are relative to a 480 x 800 layout: a 720 x 1280 screen gives 1.5 and 1.6. Touches below
// scrollBallLimit, the scaled walkway plus the ball's width in pixels, slide the ball; higher ones
// begin a flick. The full screen width corresponds to 0.94 world units.
void BowlingGameController::MeasureScreen() {
  screenWidth = static_cast<float>(sv::Screen::width());
  screenHeight = static_cast<float>(sv::Screen::height());
  screenWidthScale = screenWidth / 480;
  screenHeightScale = screenHeight / 800;
  scrollBallLimit = screenHeightScale * WALKWAY_HEIGHT + screenWidth * BALL_DIAM / RUNWAY_WIDTH;
  PIXEL_TO_WORLD_RATIO = 0.94f / screenWidth;
}

// Sets up banners, pins and ball but leaves gameStatus alone, so the caller or Opening decides
// when throwing may begin.
void BowlingGameController::NewGame() {
  Show(fingerTrail.get(), true);
  for (auto* banner : {&anim_word_lets, &anim_word_bowl, &anim_word_strike, &anim_word_spare,
                       &anim_word_turkey, &anim_word_player1, &anim_word_player2}) {
    Show(banner->get(), false);
  }
  // The opening words play only if they have not done so before; otherwise clearing animationing
  // lets Opening pass at once.
  if (WordAnimation::animated) {
    WordAnimation::animationing = false;
  } else {
    for (auto* banner : {&anim_word_lets, &anim_word_bowl}) {
      Show(banner->get(), true);
      if (auto* animation = (*banner)->GetComponent<sv::Animation>()) animation->Play();
    }
  }
  FullRack();
  ResetBall();
  moveCameraForward_ = moveCameraBack_ = false;
  guttered = false;
  roundRef = 0;
  Show(playerTurn.get(), playerMode == GAME_MODE_MULTI_PLAYER);
}

void BowlingGameController::Update() {
  switch (gameStatus) {
    case GAME_STATUS_PREPARE: Prepare(); break;
    case GAME_STATUS_THROW: Capture(); break;
    case GAME_STATUS_FLICK_BALL: Throw(); break;
    case GAME_BALL_RUNNING: Roll(); break;
    case GAME_BALL_COLLIDERED: WaitForPins(); break;
    case GAME_STATUS_REST: Rest(); break;
    case GAME_STATUS_NEXT_ROUND: NextRound(); break;
    case GAME_STATUS_SHOW_RESULT: ShowResult(); break;
    case GAME_STATUS_GAME_OVER: break;
    default: Opening(); break;
  }
  // Escape is ignored while the rating prompt is open.
  if (InputHelper::GetKeyDown(sv::KeyCode::Escape) && !Rating()) {
    if (fullGame) sv::SceneManager::LoadScene(kMenuScene);
    else sv::SceneManager::LoadScene(0);
  }
}

// Throwing stays blocked until the opening words have played and no word is still animating.
void BowlingGameController::Opening() {
  if (!WordAnimation::animated || WordAnimation::animationing) return;
  for (auto* banner : {&anim_word_lets, &anim_word_bowl, &anim_word_player1, &anim_word_player2}) {
    Show(banner->get(), false);
  }
  Show(playerTurn.get(), playerMode == GAME_MODE_MULTI_PLAYER);
  gameStatus = GAME_STATUS_PREPARE;
}

void BowlingGameController::Prepare() {
  if (InputHelper::touchCount() == 0) return;
  Show(anim_word_player1.get(), false);
  Show(anim_word_player2.get(), false);
  const sv::Vector2 at = InputHelper::touches().front().position;
  // Sliding keeps the state at PREPARE, so the ball can be moved for as long as the player likes
  // before a flick.
  if (at.y < scrollBallLimit) {
    Slide(at);
    return;
  }
  fingerStartPosition_ = at;
  // Both extremes start at the first touch and are widened in Capture, so the launch knows how far
  // the finger swung sideways.
  fingerMaxPosition_ = fingerMinPosition_ = at.x;
  startTimeTic_ = Now();
  gameStatus = GAME_STATUS_THROW;
}

// The view is turned 180 degrees, so a finger to the right means a smaller world x. On a 480 pixel
// screen a touch at 360 is 120 pixels right of the middle and aims 0.235 below the ball's starting
// x. The half widths of floor and ball go to SlideX along with that target.
void BowlingGameController::Slide(sv::Vector2 at) {
  const float target = ballStart_.position.x - PIXEL_TO_WORLD_RATIO * (at.x - screenWidth / 2);
  const float x = LaneRules::SlideX(target, ballStart_.position.x, BoundsOf(floorObject.get()).extents.x,
                                    BoundsOf(ballObject.get()).extents.x);
  sv::Transform& ball = *ballObject->transform();
  // Only the difference in x is applied, so height and distance along the lane stay as they are.
  ball.Translate({x - ball.position().x, 0, 0}, sv::Space::World);
}

void BowlingGameController::Capture() {
  if (InputHelper::touchCount() == 0) return;
  const sv::Touch touch = InputHelper::touches().front();
  fingerMaxPosition_ = std::max(fingerMaxPosition_, touch.position.x);
  fingerMinPosition_ = std::min(fingerMinPosition_, touch.position.x);
  const bool moved = touch.phase == sv::TouchPhase::Moved;
  // While hidden, the trail follows a finger that is not moving; the first moving frame only shows
  // it, and later frames move it.
  if (fingerTrail && (fingerTrail->activeSelf() || !moved)) {
    PlaceTrail(touch.position);
  } else if (moved) {
    Show(fingerTrail.get(), true);
  }
  if (touch.phase != sv::TouchPhase::Ended && touch.phase != sv::TouchPhase::Canceled) return;
  // A finger lifted without enough upward travel is no throw, and the player may aim again.
  if (FlickLaunch::Rises(fingerStartPosition_, touch.position, screenHeight)) {
    fingerEndPosition_ = touch.position;
    fingerEndTimeTic_ = Now();
    gameStatus = GAME_STATUS_FLICK_BALL;
  } else {
    gameStatus = GAME_STATUS_PREPARE;
  }
}

void BowlingGameController::PlaceTrail(sv::Vector2 at) {
  sv::Camera* camera = sv::Camera::main();
  sv::RaycastHit hit;
  if (!camera || !sv::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), hit, kTrailReach)) {
    return;
  }
  // The trail moves only when the first thing hit is the runway; over anything else it stays where
  // it was.
  if (hit.collider && hit.collider->gameObject()->name() == kRunway) {
    fingerTrail->transform()->SetPosition(hit.point);
  }
}

// Turns the recorded flick into a force. If no launch can be computed, the state goes back to
// PREPARE with the ball and pins still held.
void BowlingGameController::Throw() {
  const Flick flick{fingerStartPosition_, fingerEndPosition_, startTimeTic_, fingerEndTimeTic_,
                    Now(), fingerMaxPosition_, fingerMinPosition_};
  const auto launch = FlickLaunch::Compute(flick, screenWidth, gutter_ball_factor);
  if (!launch) {
    gameStatus = GAME_STATUS_PREPARE;
    return;
  }
  // The spin replaces the factor just passed in, and FixedUpdate uses it to steer the rolling
  // ball.
  gutter_ball_factor = launch->spin;
  // Taken before the ball moves; Record subtracts the pins left standing from it.
  pinsUp_ = standing();
  // Physics must take over the body before the force is added, because a kinematic body ignores
  // forces.
  Ball()->SetIsKinematic(false);
  Ball()->AddForce(launch->force);
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) {
    if (sv::Rigidbody* pin = Pin(i)) pin->SetIsKinematic(false);
  }
  gameStatus = GAME_BALL_RUNNING;
}

// The rolling forces belong to the physics step and stop once the ball reaches the deck and the
// state changes.
void BowlingGameController::FixedUpdate() {
  if (gameStatus != GAME_BALL_RUNNING) return;
  sv::Rigidbody& ball = *Ball();
  const sv::Vector3 v = ball.velocity();
  const Assist assist = LaneRules::Rolling(ball.position(), v, gutter_ball_factor);
  if (assist.guttered) {
    guttered = true;
    // In the gutter the ball keeps only its speed along the lane.
    ball.SetVelocity({0, 0, v.z});
  }
  ball.AddForce(assist.force);
  ball.AddTorque(assist.torque);
}

// The ball travels toward smaller z, so each mark is passed when z drops below it. Passing the
// deck starts the clock for WaitForPins.
void BowlingGameController::Roll() {
  sv::Rigidbody& ball = *Ball();
  const sv::Vector3 p = ball.position();
  if (p.z < LaneRules::kDeck) {
    ballObject->transform()->Rotate(kDeckSpin, sv::Space::World);
    colliderStartTime = Now();
    gameStatus = GAME_BALL_COLLIDERED;
  }
  // cameraSwitched_ limits the camera jump and the push to one per throw; NextRound clears it
  // again.
  if (p.z < LaneRules::kCameraSwitch && !cameraSwitched_) {
    cameraSwitched_ = moveCameraForward_ = true;
    // The push follows the direction of travel: a z velocity of -5 gives a force of -300.
    ball.AddForce({0, 0, kCameraPush * ball.velocity().z});
    Show(fingerTrail.get(), false);
    Show(guiBackground.get(), false);
  }
}

// Applies the wall rules to the visible pins and the ball. A pin's velocity is written back only
// if the rule changed it, and the ball's position and velocity only if its position was corrected.
void BowlingGameController::Walls() {
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) {
    if (!Shown(i)) continue;
    sv::Rigidbody& pin = *Pin(i);
    sv::Vector3 v = pin.velocity();
    const sv::Vector3 before = v;
    LaneRules::PinWalls(pin.position(), v);
    if (!(v == before)) pin.SetVelocity(v);
  }
  if (!ballObject->activeSelf()) return;
  sv::Rigidbody& ball = *Ball();
  sv::Vector3 p = ball.position();
  sv::Vector3 v = ball.velocity();
  const sv::Vector3 at = p;
  LaneRules::BallWalls(p, v);
  if (p == at) return;
  ball.SetPosition(p);
  ball.SetVelocity(v);
}

// Works in three stretches of time. Up to kCountAfterMs nothing is counted; after that the throw
// is decided as soon as no visible pin on the deck moves faster than kSettledSpeed; past
// kCountByMs it is decided even if pins still move.
void BowlingGameController::WaitForPins() {
  ballObject->transform()->Rotate(kSettleSpin, sv::Space::World);
  Walls();
  const int waited = Now() - colliderStartTime;
  if (waited <= kCountAfterMs) return;
  const float floorCentre = BoundsOf(floorObject.get()).center.y;
  bool moving = false;
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) {
    if (!Shown(i)) continue;
    // A pin whose highest point is below the middle of the floor has fallen off.
    if (BoundsOf(battles[i].get()).max().y < floorCentre) {
      // Off the deck: it counts as down.
      battles[i]->SetActive(false);
      battleActives[i] = false;
    } else if (Pin(i)->velocity().magnitude() > kSettledSpeed) {
      moving = true;
    }
  }
  if (moving && waited <= kCountByMs) return;
  colliderEndTime = Now();
  Decide();
}

// Settles which pins are down, then hands a full game to Record or judges the chained game by
// round and pins left.
void BowlingGameController::Decide() {
  --shotno;
  if (ShotText) ShotText->SetText(std::to_string(shotno));
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) {
    // A pin moved from its spot counts as down even if it is still visible. This must come before
    // standing() is read; Rest hides such pins later.
    if (battleActives[i] && LaneRules::Shifted(battlePoses_[i].position, Pin(i)->position())) {
      battleActives[i] = false;
    }
  }
  if (fullGame) {
    Record();
    return;
  }
  const int n = standing();
  sv::Debug::Log("IN INTEGRATE " + std::to_string(roundRef) + " num" + std::to_string(n));
  switch (LaneRules::Decide(roundRef, n)) {
    case Outcome::SecondThrow:
      gameStatus = GAME_STATUS_REST;
      sv::Debug::Log("roundRef else");
      break;
    case Outcome::Strike:
      SoudEffectController::soundToPlay = SoudEffectController::SOUND_STRIKE;
      // Marks a word as animating.
      WordAnimation::animationing = true;
      gameStatus = GAME_STATUS_SHOW_RESULT;
      ++roundRef;
      hub::ChainResult::ShowWon();
      Show(Particle.get(), true);
      sv::Debug::Log("Level Complete On Round 0");
      break;
    case Outcome::Spare:
      hub::ChainResult::ShowWon();
      Show(Particle.get(), true);
      sv::Debug::Log("Level Complete On Round 1");
      gameStatus = GAME_STATUS_SHOW_RESULT;
      break;
    case Outcome::Failed:
      hub::ChainResult::ShowFailed();
      sv::Debug::Log("Level Failed");
      gameStatus = GAME_STATUS_SHOW_RESULT;
      break;
    case Outcome::Undecided:
      break;
  }
}

// Leaves the fallen pins in view for kRestMs, then hides those that no longer count. NextRound
// relies on this, since PutBackStanding restores whatever is visible.
void BowlingGameController::Rest() {
  ballObject->transform()->Rotate(kRestSpin, sv::Space::World);
  if (Now() - colliderEndTime <= kRestMs) return;
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) Show(battles[i].get(), battleActives[i]);
  gameStatus = GAME_STATUS_NEXT_ROUND;
}

void BowlingGameController::NextRound() {
  moveCameraBack_ = true;
  cameraSwitched_ = false;
  // The full game uses the choice Record stored; the chained game asks LaneRules with the round
  // that has just ended, so roundRef may only advance afterwards.
  if (fullGame ? nextFullRack_ : LaneRules::FullRack(roundRef, standBattleCount)) FullRack();
  else PutBackStanding();
  Show(guiBackground.get(), true);
  Show(fingerTrail.get(), true);
  roundRef = fullGame ? nextRoundRef_ : roundRef + 1;
  ResetBall();
  gameStatus = GAME_STATUS_PREPARE;
  // Cleared only now, because Record still needs it to count the gutter ball.
  guttered = false;
}

// The throw goes on the sheet. One player: a new frame, or a cleared deck in the tenth, gets a
// full rack; otherwise the standing pins come back for the frame's next throw. Two players
// follow the rounds of the two-player game, each player keeping their own.
void BowlingGameController::Record() {
  BowlingScoreBoard& sheet = *scoreBoardRef;
  // Only the pins this throw knocked down: 10 up and 3 left gives 7, and if the next throw leaves
  // 1 it scores 2.
  const int knocked = pinsUp_ - standing();
  standBattleCount = standing();
  if (guttered) sheet.addGutterCount();
  sheet.add(knocked);
  sheet.active();
  sv::Debug::Log("FRAME " + std::to_string(sheet.currentFrame()) + " pins " + std::to_string(knocked) +
                 " score " + std::to_string(sheet.getTotalScore()));
  Cheer(sheet, knocked);
  // Set before the end check, because onGameOver replaces it with GAME_STATUS_GAME_OVER.
  gameStatus = GAME_STATUS_REST;
  // With two players the game goes on until both sheets are full.
  const bool over = scoreBoardForPlayer1->finished() &&
                    (!scoreBoardForPlayer2 || scoreBoardForPlayer2->finished());
  if (over) {
    sv::Debug::Log("GAMEOVER");
    onGameOver();
    return;
  }
  if (playerMode != GAME_MODE_MULTI_PLAYER) {
    // The sheet already holds this throw, so firstThrow() speaks of the one to come.
    nextFullRack_ = sheet.firstThrow() || standBattleCount == 0;
    nextRoundRef_ = roundRef + 1;
    return;
  }
  const TurnStep step = LaneRules::TwoPlayerNext(roundRef, curPlayer, standBattleCount, sheet.lastStrike());
  nextFullRack_ = step.fullRack;
  nextRoundRef_ = step.roundRef;
  if (step.switchTurn) SwitchTurn();
}

// The other player's sheet comes up on the labels and a full rack is set up for them; each
// player's round is kept for their next turn.
void BowlingGameController::SwitchTurn() {
  scoreBoardRef->deactive();
  // The leaving player's next round is saved under the old index before curPlayer flips; then the
  // other player's round is fetched.
  rounds_[curPlayer] = nextRoundRef_;
  curPlayer = 1 - curPlayer;
  nextRoundRef_ = rounds_[curPlayer];
  scoreBoardRef = curPlayer == 0 ? scoreBoardForPlayer1.get() : scoreBoardForPlayer2.get();
  scoreBoardRef->active();
  // Overrides the rack choice of the turn step, since the new player starts on a full deck.
  nextFullRack_ = true;
  if (auto* label = playerTurn ? playerTurn->GetComponent<sv::Text>() : nullptr) {
    label->SetText(std::to_string(curPlayer + 1));
  }
  sv::Ref<sv::GameObject> banner = curPlayer == 0 ? anim_word_player1 : anim_word_player2;
  Show(banner.get(), true);
  if (auto* animation = banner ? banner->GetComponent<sv::Animation>() : nullptr) animation->Play();
}

std::string BowlingGameController::createPlayeInfo(const BowlingScoreBoard& scoreBoard) {
  return "\tScore : " + std::to_string(scoreBoard.getTotalScore()) + " \n\tStrikes : " +
         std::to_string(scoreBoard.getStrikeCount()) + " \n\tSpares : " +
         std::to_string(scoreBoard.getSpareCount()) + "\n\tGutters : " +
         std::to_string(scoreBoard.getGutterCount());
}

void BowlingGameController::showMultiPlayerResultLayer() {
  const int one = scoreBoardForPlayer1->getTotalScore();
  const int two = scoreBoardForPlayer2->getTotalScore();
  const char* winner = one == two ? "Impossible, It is a tie"
                       : one > two ? "Winner is : PLAYER 1"
                                   : "Winner is : PLAYER 2";
  if (GUI_Text_winner_message) GUI_Text_winner_message->SetText(winner);
  // The labels' font has no tab: each tab is shown as spaces.
  auto write = [](const sv::Ref<sv::Text>& label, std::string text) {
    if (!label) return;
    std::string shown;
    for (char c : text) shown += c == '\t' ? std::string("  ") : std::string(1, c);
    label->SetText(shown);
  };
  write(GUI_Text_player_one_message, "Player 1 : \n" + createPlayeInfo(*scoreBoardForPlayer1));
  write(GUI_Text_player_two_message, "Player 2 : \n" + createPlayeInfo(*scoreBoardForPlayer2));
}

// Only a cleared deck is cheered. Knocking down all the pins in this one throw is a strike, or a
// turkey if the sheet says so; clearing the rest, such as 3 after 7, is a spare. The sheet must
// already contain the throw.
void BowlingGameController::Cheer(const BowlingScoreBoard& sheet, int knocked) {
  if (standing() != 0) return;
  const bool strike = knocked == BATTLE_COUNT;
  sv::Ref<sv::GameObject> word = anim_word_spare;
  SoudEffectController::soundToPlay = SoudEffectController::SOUND_SPARE;
  if (strike) {
    const bool turkey = sheet.justTurkey();
    word = turkey ? anim_word_turkey : anim_word_strike;
    SoudEffectController::soundToPlay =
        turkey ? SoudEffectController::SOUND_TURKEY : SoudEffectController::SOUND_STRIKE;
  }
  Show(word.get(), true);
  if (auto* animation = word ? word->GetComponent<sv::Animation>() : nullptr) animation->Play();
}

// Ends a full game: statistics and the digit display are for one player, the winner and both
// summaries for two. The state is set last and is what playAgain and AskRating test.
void BowlingGameController::onGameOver() {
  GamePreference::updatePlayTimes();
  const bool two = playerMode == GAME_MODE_MULTI_PLAYER;
  if (two) {
    showMultiPlayerResultLayer();
  } else {
    resetFinalScore();
    recordForStatistics();
  }
  ++playedTimes;
  Show(singleResult.get(), !two);
  for (auto* text : {&GUI_Text_winner_message, &GUI_Text_player_one_message, &GUI_Text_player_two_message}) {
    if (*text) Show((*text)->gameObject(), two);
  }
  Show(playerTurn.get(), false);
  Show(statisticsButton.get(), !two);
  Show(gui_texture_score_background.get(), true);
  if (StatisticsPreference::GetFiveStar()) StartCoroutine(AskRating());
  Show(fingerTrail.get(), false);
  moveCameraBack_ = true;
  cameraSwitched_ = false;
  gameStatus = GAME_STATUS_GAME_OVER;
}

// The labels are filled from the ones digit up: 147 writes 7, 4 and 1, and further labels show 0.
void BowlingGameController::resetFinalScore() {
  const int score = scoreBoardRef->getTotalScore();
  StatisticsPreference::addGlobalScore(score);
  int rest = score;
  for (const auto& digit : gui_text_final_score) {
    if (digit) digit->SetText(std::to_string(rest % 10));
    rest /= 10;
  }
}

// Reads the current sheet, which in a one-player game is the only one.
void BowlingGameController::recordForStatistics() {
  const BowlingScoreBoard& sheet = *scoreBoardRef;
  StatisticsPreference::addScore(sheet.getTotalScore());
  StatisticsPreference::setMostStrike(sheet.getStrikeCount());
  StatisticsPreference::setMostSpare(sheet.getSpareCount());
  StatisticsPreference::setMostGutter(sheet.getGutterCount());
  StatisticsPreference::setConsecutiveSpare(sheet.getConsecutiveSpare());
  StatisticsPreference::setConsecutiveStrike(sheet.getConsecutiveStrike());
}

// Both sheets empty, player 1 to throw.
void BowlingGameController::StartSheets() {
  if (scoreBoardForPlayer2) scoreBoardForPlayer2->reset();
  scoreBoardForPlayer1->reset();
  // The current sheet must point at player 1 before it is activated.
  scoreBoardRef = scoreBoardForPlayer1.get();
  curPlayer = 0;
  rounds_ = {0, 0};
  scoreBoardRef->active();
  if (playerMode != GAME_MODE_MULTI_PLAYER) return;
  if (playerTurn) {
    if (auto* label = playerTurn->GetComponent<sv::Text>()) label->SetText("1");
  }
}

// Works only after the game is over, so a press at another time cannot wipe a running game.
// Setting PREPARE directly skips Opening.
void BowlingGameController::playAgain() {
  if (gameStatus != GAME_STATUS_GAME_OVER) return;
  Show(gui_texture_score_background.get(), false);
  StartSheets();
  NewGame();
  if (playerMode == GAME_MODE_MULTI_PLAYER) Show(playerTurn.get(), true);
  gameStatus = GAME_STATUS_PREPARE;
}

// The final score shows alone first; the prompt comes over it only once the player has had
// time to read it, and not at all once a new game has begun.
sv::Routine BowlingGameController::AskRating() {
  co_await sv::WaitForSeconds(kRateAfterSeconds);
  if (gameStatus == GAME_STATUS_GAME_OVER) Show(ratePrompt.get(), true);
}

// No host is attached to open the store's rating page: both answers only close the prompt.
void BowlingGameController::rateOk() { rateNo(); }

// The answer is saved before the prompt closes; rateOk takes the same path.
void BowlingGameController::rateNo() {
  StatisticsPreference::SaveFiveStar();
  Show(ratePrompt.get(), false);
}

bool BowlingGameController::Rating() const { return ratePrompt && ratePrompt->activeSelf(); }

void BowlingGameController::mainMenu() { sv::SceneManager::LoadScene(kMenuScene); }

// Does nothing in a two-player game, whose results are not recorded in the statistics.
void BowlingGameController::statistics() {
  if (playerMode == GAME_MODE_MULTI_PLAYER) return;
  sv::SceneManager::LoadScene(kStatisticsScene);
}

// Lasts a single frame: moving on to GAME_STATUS_GAME_OVER at once keeps playedTimes from rising
// again.
void BowlingGameController::ShowResult() {
  ++playedTimes;
  sv::Debug::Log("GAMEOVER IF");
  cameraSwitched_ = false;
  gameStatus = GAME_STATUS_GAME_OVER;
}

// Carries out the requested camera jumps after Update and clears each request. If both are set in
// one frame, the return to the start view wins because it comes second.
void BowlingGameController::LateUpdate() {
  if (!backCamera) return;
  if (moveCameraForward_) {
    moveCameraForward_ = false;
    backCamera->transform()->SetPositionAndRotation(cameraNear_.position, cameraNear_.rotation);
  }
  if (moveCameraBack_) {
    moveCameraBack_ = false;
    backCamera->transform()->SetPositionAndRotation(cameraBegin_.position, cameraBegin_.rotation);
  }
}

// Marks every pin as standing as well as showing it, so standing() and the visible deck agree
// again.
void BowlingGameController::FullRack() {
  standBattleCount = BATTLE_COUNT;
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) {
    battleActives[i] = true;
    Show(battles[i].get(), true);
    PutBack(i);
  }
}

void BowlingGameController::PutBackStanding() {
  for (int i = 0; i < static_cast<int>(battles.size()); ++i) {
    // Hidden pins are the fallen ones and stay where they are.
    if (Shown(i)) PutBack(i);
  }
}

// Holds the pin on its spot until Throw releases it. Clearing both velocities keeps the motion of
// the last throw from returning when physics takes over again.
void BowlingGameController::PutBack(int pin) {
  sv::Rigidbody& body = *Pin(pin);
  body.SetIsKinematic(true);
  body.SetVelocity({});
  body.SetAngularVelocity({});
  battles[pin]->transform()->SetPositionAndRotation(battlePoses_[pin].position,
                                                    battlePoses_[pin].rotation);
}

// Freezes the ball as PutBack does a pin, so it can be slid by hand without falling or rolling.
void BowlingGameController::ResetBall() {
  sv::Rigidbody& ball = *Ball();
  ball.SetIsKinematic(true);
  ball.SetVelocity({});
  ball.SetAngularVelocity({});
  ballObject->transform()->SetPositionAndRotation(ballStart_.position, ballStart_.rotation);
}

// Counts battleActives and not the visible pins: a toppled pin may stay in view until Rest hides
// it.
int BowlingGameController::standing() const {
  return static_cast<int>(std::count(battleActives.begin(), battleActives.end(), true));
}

// ballObject must be linked, and most callers use the result without a check, so the ball needs a
// Rigidbody.
sv::Rigidbody* BowlingGameController::Ball() const {
  return ballObject->GetComponent<sv::Rigidbody>();
}

// Throw tolerates a pin without a Rigidbody, but PutBack and the settling code do not.
sv::Rigidbody* BowlingGameController::Pin(int pin) const {
  return battles[pin]->GetComponent<sv::Rigidbody>();
}

bool BowlingGameController::Shown(int pin) const { return battles[pin]->activeSelf(); }

// Makes these methods callable by name; a renamed entry breaks whatever refers to the old string.
const sv::MethodTable& BowlingGameController::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<BowlingGameController>()
          .Add("next", &BowlingGameController::next)
          .Add("playAgain", &BowlingGameController::playAgain)
          .Add("mainMenu", &BowlingGameController::mainMenu)
          .Add("statistics", &BowlingGameController::statistics)
          .Add("rateOk", &BowlingGameController::rateOk)
          .Add("rateNo", &BowlingGameController::rateNo);
  return table;
}

}  // namespace bowling
