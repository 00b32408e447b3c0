#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace sv

namespace axe {

class BossScript;

// The axe level's rules and HUD: the axes left (a row of icons and a count), the score, the
// boss's health bar, the win (no target group and no boss left) and the loss (2 s after the
// last axe with something still standing, or at once on a danger object). It ends an attempt
// with the chain's panels, and hands over to the next chained game.
class ButtonCanvas : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ButtonCanvas";
  static constexpr const char* kTag = "ButtonCanvas";
  static constexpr const char* kLevelKey = "AxeLevel";
  static constexpr const char* kScoreKey = "Score";
  static constexpr const char* kBestKey = "BestScore";
  static constexpr const char* kMuteKey = "Mute";
  static constexpr const char* kLevelSelection = "LevelSelection";
  static constexpr float kLoseDelay = 2;
  static constexpr float kCelebrationDelay = 0.5f;
  static constexpr float kPanelDelay = 1.5f;  // after the celebration
  static sv::Ref<ButtonCanvas> instance;

  sv::Ref<sv::Transform> axesParent;
  sv::Ref<sv::Text> RemainningAxe;
  sv::Color disabledColor{0.3f, 0.3f, 0.3f, 0.6f};
  sv::Ref<sv::Text> scoreText;
  sv::Ref<sv::Text> bestScoreText;
  sv::Ref<sv::Text> levelNumber;
  sv::Ref<sv::Slider> bossSlider;
  sv::Ref<sv::GameObject> winParticles;
  sv::Ref<sv::Image> muteButton;
  int currentscene = 0;
  int menuLevel = 0;  // the level played from the level selection; 0 in the chain

  int axes = 0;
  bool win = false;
  bool lose = false;
  bool next = false;
  bool axeOver = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void NextLevel();
  void Axed();
  void AddScore(int score);
  void Reset();
  void CheckWin();
  void CheckLose();
  void LogBestScore();
  void Restart();
  void FailRestart() { Restart(); }
  void LevelSelection();
  void ResetAll();
  void MuteUnmute() { ToggleMute(); }
  // A stored "Mute" other than 0 silences the game and shows the mute sprite on `button`.
  static void ApplyMute(sv::Image* button);
  static bool Muted();
  static void ToggleMute();
  // The level is won or lost: axes still in flight no longer count.
  bool decided() const { return win || lose; }
  static BossScript* Boss();
  const sv::MethodTable& Methods() const override;

 private:
  void PostWin();
  void PostLose();
  void Celebrate();
  void Complete();
  void MakeIcons();
  void ShowHud();
  static void LoadIfBuilt(const char* scene);
  std::vector<sv::Ref<sv::Image>> icons_;
  bool loseTimer_ = false;
};

}  // namespace axe
