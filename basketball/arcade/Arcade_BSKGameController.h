#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "basketball/arcade/GameStatus.h"
#include "basketball/arcade/StageConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Cloth.h"

namespace sv {
class Text;
class Transform;
}  // namespace sv

namespace arcade {

class Arcade_BSKGameConfig;

// The arcade stage of a chained level scene: six balls in a rack, a basket that may slide, the
// stage's target and clock. The clock falls one step a second once the first ball is thrown;
// at a step with the score at the target the stage is won, at 0 below it the stage offers its
// one relive (when a video can be shown) or fails. The result goes to the chain's panels, and
// the chain's next-level action calls LevelUp.
class Arcade_BSKGameController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKGameController";
  static constexpr int clothSphereColliderPairNum = 5;
  static constexpr int kRackSize = 6;
  static constexpr float kBasketReach = 0.8f;  // the sliding basket turns at local x ±this
  static constexpr int kBallLayer = 8;
  static constexpr const char* kMultipleScene = "10.Arcade BasketBall Multiple";
  static constexpr const char* kMultipleKey = "ArcadeBBMultiple";
  static constexpr const char* kStaticKey = "ArcadeBBStatic";
  // The highest stage a store is read as: the derived stages' targets stay within int.
  static constexpr int kMaxStage = 999999;
  static sv::Ref<Arcade_BSKGameController> data;

  sv::Ref<Arcade_BSKGameConfig> gameConfig;
  sv::Ref<sv::Cloth> net;
  std::vector<sv::ClothSphereColliderPair> colPair;
  sv::Template ballTemplate;
  std::vector<sv::Ref<sv::GameObject>> balls;
  sv::Ref<sv::Transform> basket;
  float basketSpeed = 0;
  bool basketMove = true;
  MoveDirection direction = MoveDirection::Move_Left;
  sv::Ref<sv::Text> targetText;
  sv::Ref<sv::Text> scoreText;
  sv::Ref<sv::Text> timeText;
  sv::Ref<sv::Text> stageText;
  sv::Ref<sv::Text> TutorialText;
  int currentStage = 1;
  int timeLeft = 0;
  int targetScore = 0;
  int score = 0;
  int levelBallCount = 0;
  int shootCount = 0;
  int fieldGoalCount = 0;
  int cleanShotsCount = 0;
  int rewardCount = 0;
  bool hasRelive = false;  // the stage's one relive is used
  sv::Ref<sv::GameObject> overLayer;
  sv::Ref<sv::GameObject> passLayer;
  sv::Ref<sv::GameObject> countDownLayer;
  sv::Ref<sv::GameObject> reliveLayer;
  GameStatus gameStatus = GameStatus::Status_CountDown;
  int currentscene = 0;  // the hand-off loads build index currentscene + 2
  sv::Ref<sv::GameObject> particlework;
  bool timeStop = false;  // the clock falls only while set: from the first throw to a win
  // Seconds a relive gives when the host grants none (a reply that is not a positive number).
  int reliveTime = 15;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

  void LevelUp();
  void GameOver();
  void Relive(int time);
  void PauseGame();
  void ResumeGame();
  void StartGame();
  int GetScore() const { return score; }
  int GetStage() const { return currentStage; }
  int GetShootTotal() const { return shootCount; }
  int GetFieldGoalCount() const { return fieldGoalCount; }
  int GetCleanShotsCount() const { return cleanShotsCount; }
  int GetTotalReward() const { return rewardCount; }
  int GetGoalPercent() const;
  int GetPassReward();
  int GetNextTarget() const;
  void ShootOnce();
  static sv::Quaternion GetRandomRotation();
  // At least three digits, zero-padded: 7 shows as "007", 1234 as "1234".
  static std::string D3(int value);
  // The preference key of the stage of the active scene.
  static const char* StageKey();

  const sv::MethodTable& Methods() const override;

 private:
  sv::Routine Clock();
  void StageEnd();
  void OnBasket(int points);
  void resetBalls();
  void addBallCollider2Net(sv::GameObject& ball);
  void MoveBasket(float step);
  StageConfig Stage(int id) const;
  void Show(const sv::Ref<sv::Text>& label, const std::string& text) const;
};

}  // namespace arcade
