#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sports/bowling/StatisticsRows.h"

namespace sv {
class GameObject;
class RectTransform;
}  // namespace sv

namespace bowling {

// The statistics scene: the hall dressed in the chosen theme, with its ball, behind the stored
// statistics. The back key or a touch on the back button returns to the bowling menu.
class ScoreSceneManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScoreSceneManager";

  // Scene settings.
  sv::Ref<sv::GameObject> background;  // "GUI_Texture_background"
  sv::Ref<sv::GameObject> ball;
  sv::Ref<sv::RectTransform> backButton;  // "GUI_TEXTURE_button_back"
  StatisticsRows::Values statisticValues;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace bowling
