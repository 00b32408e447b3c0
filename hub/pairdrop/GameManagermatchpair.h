#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace hub {

// The pair drop's manager: the pairing state the zones share, the level label, the ends of an
// attempt through the chain's panels, pause, and the hand-off to the next game.
class GameManagermatchpair : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameManagermatchpair";
  static constexpr int kGame = 3;
  static constexpr const char* kLevelNo = "LevelNo";
  static constexpr const char* kLevelsUnlocked = "LevelsUnlocked";
  static constexpr const char* kStar = "star";
  static constexpr float kWinDelay = 0.2f;
  static constexpr float kFailDelay = 1;

  static sv::Ref<GameManagermatchpair> gm;
  static inline int obj1 = 0;          // pair id of the item waiting in the drop zone
  static inline int obj2 = 0;          // pair id of the item that came in after it
  static inline int pickUpObject = 0;  // pair id of the item last pressed
  static inline int starNo = 0;

  sv::Ref<sv::Text> levelText;
  sv::Ref<sv::Text> starText;
  sv::Ref<sv::GameObject> PausePanel;
  sv::Ref<sv::GameObject> Confatii;
  sv::Ref<sv::GameObject> GameOverCollider;
  int currentScene = 0;
  sv::Ref<sv::GameObject> CurrentObject;

  void OnEnable() override;

  void Next();
  void Reload();
  void Home();
  void PauseBtn();
  void ResumeBtn();
  void ShowWinPanel();
  void ShowFailPanel();
  void DelayForWin();
  void DelayForFail();
  void TimeIsOver();

  int shownLevelNo() const { return levelNo; }
  const sv::MethodTable& Methods() const override;

 private:
  void ShowLabels();
  // The level was passed in this scene: won, or skipped through a watched video.
  bool LevelPassed() const;

  int levelNo = 1;
  int countAtStart = 1;  // the chain's level count when this scene began
};

}  // namespace hub
