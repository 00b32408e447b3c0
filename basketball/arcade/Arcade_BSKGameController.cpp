/*
 * Runs one stage from count-down to result. Start loads the stage, fills the rack and shows the
 * count-down layer, which calls StartGame; Clock then ticks once a second and turns to StageEnd at
 * zero or once the target is reached. Baskets arrive through the static ball event and change only
 * counts and score, so a win is noticed at the next tick. A relive starts a new Clock, since the
 * old one ends at zero. LevelUp passes progress on through the preferences, which Start reads.
 */
#include "basketball/arcade/Arcade_BSKGameController.h"

#include <array>
#include <cstdio>

#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/LayerKit.h"
#include "basketball/arcade/NetSlots.h"
#include "basketball/arcade/ScaledWait.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Saturating.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

// Spawn points at height 3: rows of three, two and one, 0.6 apart in z, which together form a
// triangle.
const std::array<sv::Vector3, Arcade_BSKGameController::kRackSize> kRack{
    sv::Vector3(-0.6f, 3, 0), sv::Vector3(0, 3, 0),      sv::Vector3(0.6f, 3, 0),
    sv::Vector3(-0.3f, 3, 0.6f), sv::Vector3(0.3f, 3, 0.6f), sv::Vector3(0, 3, 1.2f)};

// What a stage falls back to when the table has neither its row nor stage 1's.
constexpr StageConfig kFallbackStage{1, 10, 30, 10};

void SetActive(const sv::Ref<sv::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

sv::Ref<Arcade_BSKGameController> Arcade_BSKGameController::data;

void Arcade_BSKGameController::Awake() { data = this; }

void Arcade_BSKGameController::OnEnable() {
  Arcade_BSKBall::OnBallIn.Subscribe(this, [this](int points) { OnBasket(points); });
}

// The arcade's quick time is its own: whatever scene comes next starts at the normal pace.
void Arcade_BSKGameController::OnDisable() {
  Arcade_BSKBall::OnBallIn.Unsubscribe(this);
  sv::Time::SetTimeScale(1);
}

void Arcade_BSKGameController::Start() {
  sv::Physics::SetGravity({0, -9.81f, 0});
  gameConfig = Arcade_BSKGameConfig::s_Instance;
  // The net's slots must exist before resetBalls, which adds each new ball's collider to them.
  colPair.assign(clothSphereColliderPairNum, {});
  balls.clear();
  resetBalls();
  currentStage = sv::Prefs::GetIntInRange(StageKey(), 1, 1, kMaxStage);
  const StageConfig stage = Stage(currentStage);
  timeLeft = stage.time;
  targetScore = stage.target;
  Show(stageText, std::to_string(currentStage));
  Show(timeText, D3(timeLeft));
  Show(scoreText, D3(score));
  Show(targetText, D3(targetScore));
  // The count-down measures its waits by the time scale, so the stage sets it rather than
  // trusting what an earlier scene left.
  if (gameConfig) sv::Time::SetTimeScale(gameConfig->gameTimeScale);
  gameStatus = GameStatus::Status_CountDown;
  // Comes after the stage is loaded, because the layer reads targetScore as soon as it is enabled.
  SetActive(countDownLayer, true);
  if (gameConfig) gameConfig->IsBMGOn();
}

void Arcade_BSKGameController::FixedUpdate() {
  if (basketMove) MoveBasket(sv::Time::fixedDeltaTime());
}

// Move_Left raises x and Move_Right lowers it. The limit is tested before the move, so x can pass
// kBasketReach by up to one step: at speed 1 and a step of 0.02, by less than 0.02.
void Arcade_BSKGameController::MoveBasket(float step) {
  if (!basket) return;
  sv::Vector3 p = basket->localPosition();
  if (direction == MoveDirection::Move_Left) {
    if (p.x >= kBasketReach) direction = MoveDirection::Move_Right;
    else p.x += basketSpeed * step;
  }
  if (direction == MoveDirection::Move_Right) {
    if (p.x <= -kBasketReach) direction = MoveDirection::Move_Left;
    else p.x -= basketSpeed * step;
  }
  basket->SetLocalPosition(p);
}

// Falls back from the row asked for to stage 1's and then to the built-in stage, so callers get a
// usable stage in any case. Without a config it goes straight to the built-in one.
StageConfig Arcade_BSKGameController::Stage(int id) const {
  if (gameConfig) {
    if (auto row = gameConfig->GetStageConfigById(id)) return *row;
    sv::Debug::LogWarning("Stage " + std::to_string(id) + " has no row: stage 1 is played");
    if (auto first = gameConfig->GetStageConfigById(1)) return *first;
  }
  sv::Debug::LogError("The stage table has no stage 1: a stage of " +
                      std::to_string(kFallbackStage.target) + " points in " +
                      std::to_string(kFallbackStage.time) + " s is played");
  return kFallbackStage;
}

sv::Routine Arcade_BSKGameController::Clock() {
  while (timeLeft > 0) {
    co_await ScaledWait(1);
    // The clock counts down while timeStop is true. StageEnd clears it on a win, which holds the
    // time left.
    if (timeStop) timeLeft -= 1;
    Show(timeText, D3(timeLeft));
    if (timeLeft == 0 || score >= targetScore) StageEnd();
  }
}

void Arcade_BSKGameController::StageEnd() {
  // Tested before the relive, so reaching the target in the last second still wins.
  if (score >= targetScore) {
    gameStatus = GameStatus::Status_LevelUp;
    hub::ChainResult::ShowWon();
    SetActive(particlework, true);
    timeStop = false;
    return;
  }
  Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get();
  // The relive is offered only while none has been used and the bridge reports a video; otherwise
  // the stage is lost.
  if (!hasRelive && bridge && bridge->hasVideo && reliveLayer) reliveLayer->SetActive(true);
  else GameOver();
}

void Arcade_BSKGameController::OnBasket(int points) {
  if (points == 3) cleanShotsCount += 1;
  score += points;
  // levelBallCount feeds the pass reward and fieldGoalCount the goal percent; both count baskets,
  // not points.
  levelBallCount += 1;
  fieldGoalCount += 1;
  Show(scoreText, D3(score));
  if (TutorialText) TutorialText->gameObject()->SetActive(false);
  sv::Haptics::HeavyImpact();
}

void Arcade_BSKGameController::LevelUp() {
  levelBallCount = 0;
  currentStage = sv::Saturating::Add(currentStage, 1);
  // Saved before the load, since the stage's Start takes its number from this key.
  sv::Prefs::SetInt(StageKey(), currentStage);
  sv::SceneManager::LoadScene(currentscene + 2);
}

void Arcade_BSKGameController::GameOver() {
  sv::Debug::Log("Game Over!!!");
  gameStatus = GameStatus::Status_Over;
  hub::ChainResult::ShowFailed();
}

void Arcade_BSKGameController::Relive(int time) {
  // At 0 the loop in Clock would not run, and StageEnd would never be reached.
  if (time <= 0) {
    sv::Debug::LogWarning("A relive of " + std::to_string(time) + " s would end at once: " +
                          std::to_string(reliveTime) + " s are given");
    time = reliveTime;
  }
  SetActive(reliveLayer, false);
  timeLeft = time;
  Show(timeText, D3(timeLeft));
  StartCoroutine(Clock());
  hasRelive = true;
}

void Arcade_BSKGameController::PauseGame() { LayerKit::PauseGame(); }
void Arcade_BSKGameController::ResumeGame() { LayerKit::ResumeGame(); }

void Arcade_BSKGameController::StartGame() { StartCoroutine(Clock()); }

// Whole percent, rounded down: 7 baskets from 9 shots give 700 / 9 = 77. The test for 0 shots
// avoids a division by zero.
int Arcade_BSKGameController::GetGoalPercent() const {
  return shootCount == 0 ? 0 : fieldGoalCount * 100 / shootCount;
}

// Not a plain getter: each call adds to rewardCount, so it belongs once per win, before LevelUp
// clears levelBallCount and moves currentStage on. 8 baskets and a pass reward of 10 give 18.
int Arcade_BSKGameController::GetPassReward() {
  const int reward = levelBallCount + Stage(currentStage).passReward;
  rewardCount += reward;
  return reward;
}

int Arcade_BSKGameController::GetNextTarget() const { return Stage(currentStage + 1).target; }

void Arcade_BSKGameController::ShootOnce() { shootCount += 1; }

sv::Quaternion Arcade_BSKGameController::GetRandomRotation() {
  const float x = static_cast<float>(sv::Random::Range(0, 360));
  const float y = static_cast<float>(sv::Random::Range(0, 360));
  const float z = static_cast<float>(sv::Random::Range(0, 360));
  return sv::Quaternion::Euler(x, y, z);
}

// At least three digits with the sign in front: 7 gives 007, -5 gives -005 and 1234 stays whole.
std::string Arcade_BSKGameController::D3(int value) {
  char text[16];
  std::snprintf(text, sizeof text, value < 0 ? "-%03d" : "%03d", value < 0 ? -value : value);
  return text;
}

// The stage number is stored under a key chosen by the active scene, so the multiple scene reads
// and writes its own.
const char* Arcade_BSKGameController::StageKey() {
  return sv::SceneManager::GetActiveScene().name() == kMultipleScene ? kMultipleKey : kStaticKey;
}

void Arcade_BSKGameController::resetBalls() {
  for (const auto& ball : balls) {
    if (ball) Destroy(ball.get());
  }
  balls.clear();
  for (const sv::Vector3& spot : kRack) {
    sv::GameObject* ball = sv::Templates::Instantiate(ballTemplate.name, spot, GetRandomRotation());
    // A ball that cannot be made is passed over, which leaves the rack shorter.
    if (!ball) continue;
    ball->SetLayer(kBallLayer);
    balls.push_back(ball);
    addBallCollider2Net(*ball);
  }
}

void Arcade_BSKGameController::addBallCollider2Net(sv::GameObject& ball) {
  NetSlots::Add(colPair, net.get(), ball.GetComponent<sv::SphereCollider>());
}

void Arcade_BSKGameController::Show(const sv::Ref<sv::Text>& label, const std::string& text) const {
  if (label) label->SetText(text);
}

// Lists the methods that can be called by name; a new or renamed one needs its entry here. The
// table is built once, on first use.
const sv::MethodTable& Arcade_BSKGameController::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<Arcade_BSKGameController>()
          .Add("LevelUp", &Arcade_BSKGameController::LevelUp)
          .Add("GameOver", &Arcade_BSKGameController::GameOver)
          .Add("Relive", &Arcade_BSKGameController::Relive)
          .Add("PauseGame", &Arcade_BSKGameController::PauseGame)
          .Add("ResumeGame", &Arcade_BSKGameController::ResumeGame)
          .Add("StartGame", &Arcade_BSKGameController::StartGame)
          .Add("ShootOnce", &Arcade_BSKGameController::ShootOnce);
  return table;
}

}  // namespace arcade
