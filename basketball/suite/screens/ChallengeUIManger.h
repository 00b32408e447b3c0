#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Image;
class Text;
class Transform;
}  // namespace sv

namespace suite {

class ChallengeController;
class ChallengeScorePage;
class PanelManager;

// The challenge screen: the level with the target's card beside the player's, and by the
// controller's state the buttons of a new level, of a level to continue, of a level lost
// (retry by video or for cash, or back to the stored level) or of a level passed (the cards
// slide on to the next target first).
class ChallengeUIManger : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ChallengeUIManger";
  static constexpr float kSlide = 220;
  static constexpr float kSlideSeconds = 0.5f;

  sv::Ref<ChallengeController> _controller;
  sv::Ref<PanelManager> _buttonManager;
  std::string _targetTemplate, _selfTemplate;
  sv::Ref<sv::Transform> _pageParent;
  // The title: new, passed or failed level (drawn as words here).
  sv::Ref<sv::Text> _titleImage;
  std::string _newSprite = "NEW LEVEL", _successSprite = "LEVEL PASSED", _failSprite = "LEVEL FAILED";
  sv::Ref<sv::Text> _levelText, _returnLevelText, _rewardText, _costText;
  sv::Ref<sv::GameObject> _newCheckTag;
  sv::Ref<sv::GameObject> _menu1, _menu2, _menu3, _menu4;
  // The retry button's picture: 0 with a video, 1 for cash.
  sv::Ref<sv::Image> _reliveImage, _costImage;
  std::array<std::optional<sv::Sprite>, 2> _reliveSprite;
  int _reliveCost = 2;
  sv::Vector3 _posLeft1{-110, 0, 0}, _posLeft2{-330, 0, 0}, _posRight1{110, 0, 0}, _posRight2{330, 0, 0};

  void OnEnable() override;
  void OnDisable() override;

  void GoStartMenu();
  void ResetGame();
  void Play();
  void ReturnLevel();
  void RetryLevel();

  const sv::MethodTable& Methods() const override;

 private:
  void NewLevel();
  void Passed();
  void Failed();
  ChallengeScorePage* Card(const std::string& cardTemplate, const sv::Vector3& at);
  void SetTitle(const std::string& title);
  sv::Routine PassedAnimation();
  sv::Routine FailedAnimation();
  void SlideDone();

  // The card of the level after a passed one.
  sv::Ref<ChallengeScorePage> nextTarget_;
};

}  // namespace suite
