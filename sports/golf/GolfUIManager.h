#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Image;
class Text;
class Transform;
}  // namespace sv

namespace golf {

// Golf's screens: the level buttons, the power bar, the shots left, and its own result panels
// with the buttons' actions, among them the chain's hand-off `next`.
class GolfUIManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfUIManager";
  static constexpr int kChainStart = 1;  // the chain's first game
  static sv::Ref<GolfUIManager> instance;

  sv::Ref<sv::Image> powerBar;
  sv::Ref<sv::Text> shotText;
  sv::Ref<sv::GameObject> mainMenu;
  sv::Ref<sv::GameObject> gameMenu;
  sv::Ref<sv::GameObject> gameOverPanel;
  sv::Ref<sv::GameObject> LevelFailedPanel;
  sv::Ref<sv::Transform> container;
  sv::Ref<sv::GameObject> Particle;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PowerBar(float fill);
  void ShotText(int shots);
  void next();
  void NextBtn();
  void NextRetryBtn();
  void HomeBtn();
  void GameResult();
  // A level button, by its place among the buttons.
  void LevelButton(int index);
  const sv::MethodTable& Methods() const override;

 private:
  void MakeLevelButtons();
  static void RaiseStoredLevel();
  static void Reload();
};

}  // namespace golf
