#pragma once
#include <string_view>

#include "basketball/suite/modes/ArcadeController.h"
#include "basketball/suite/modes/FreeThrowController.h"
#include "basketball/suite/modes/NotMissController.h"
#include "basketball/suite/modes/ThreePointController.h"
#include "basketball/suite/modes/TimeAttackController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

class PanelManager;
class SingleModelController;

// A mode's result screen: its figures once the game is over (a score above the stored best is
// booked and shown as the best), then its buttons; nothing without a controller.
class ModeResultScreen : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ModeResultScreen";

  sv::Ref<SingleModelController> _controller;
  sv::Ref<PanelManager> _buttonManager;
  sv::Ref<sv::GameObject> _menu;
  sv::Ref<sv::Text> _scoreText, _highScoreText, _shotsText, _goalsText, _clearGoalsText, _successText,
      _maxCombsText;

  void OnEnable() override;
  void OnDisable() override;
  void Home();
  void Restart();
  // Whether this screen is the one of `controller`'s mode.
  virtual bool Holds(const SingleModelController& controller) const = 0;

  const sv::MethodTable& Methods() const override;
};

// The five screens, one for each mode's controller.
template <class Controller>
class ResultScreenOf : public ModeResultScreen {
 public:
  bool Holds(const SingleModelController& controller) const override {
    return dynamic_cast<const Controller*>(&controller) != nullptr;
  }
};

class ArcadeUIManager : public ResultScreenOf<ArcadeController> {
 public:
  static constexpr std::string_view kClassName = "ArcadeUIManager";
};
class FreeThrowUIManager : public ResultScreenOf<FreeThrowController> {
 public:
  static constexpr std::string_view kClassName = "FreeThrowUIManager";
};
class NotMissUIManager : public ResultScreenOf<NotMissController> {
 public:
  static constexpr std::string_view kClassName = "NotMissUIManager";
};
class ThreePointUIManager : public ResultScreenOf<ThreePointController> {
 public:
  static constexpr std::string_view kClassName = "ThreePointUIManager";
};
class TimeAttackUIManager : public ResultScreenOf<TimeAttackController> {
 public:
  static constexpr std::string_view kClassName = "TimeAttackUIManager";
};

}  // namespace suite
