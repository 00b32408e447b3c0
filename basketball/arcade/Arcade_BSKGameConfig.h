#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "basketball/arcade/BallConfig.h"
#include "basketball/arcade/StageConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace arcade {

// The arcade game's configuration, one per scene: the time scale it plays at, the ball skins,
// the stage and ball tables (read when it wakes), and the arcade's values in the preference
// store (coins, owned balls, the ball in use, the best score, the music and sound switches).
class Arcade_BSKGameConfig : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKGameConfig";
  // Stages past this one are made from stage kDerivedFrom with a higher target.
  static constexpr int kLastAuthoredStage = 20;
  static constexpr int kDerivedFrom = 5;
  static constexpr const char* kCoinKey = "Coin";
  static constexpr const char* kBallKeyPrefix = "Ball_";
  static constexpr const char* kUsingBallKey = "Ball_Using";
  static constexpr const char* kBestScoreKey = "Best_Score";
  static constexpr const char* kMusicKey = "Music";
  static constexpr const char* kAudioKey = "Audio";
  static sv::Ref<Arcade_BSKGameConfig> s_Instance;

  float gameTimeScale = 1.4f;
  // Entry id - 1 is the skin of ball id.
  std::vector<sv::MaterialPtr> ballMaterials;
  std::vector<StageConfig> stages;
  std::vector<BallConfig> balls;

  void Awake() override;

  // The row of stage `id`; a stage past the last authored one is derived from stage 5.
  std::optional<StageConfig> GetStageConfigById(int id) const;
  const BallConfig* GetBallDataWithId(int id) const;

  bool IsBMGOn() const;
  bool IsAudioOn() const;
  void SaveBMGPrefs(int val);
  void SaveAudioPrefs(int val);
  int GetCoin() const;
  // Never leaves the balance below 0.
  void AddCoin(int num);
  bool HasBall(int id) const;
  void AddBall(int id);
  int GetInUsingBall() const;
  void UsingBall(int id);
  // The skin of the ball in use; ball 1's (with a warning) when the stored id has none.
  sv::MaterialPtr GetBallMaterial() const;
  int GetBestScore() const;
  void SetBestScore(int score);
};

}  // namespace arcade
