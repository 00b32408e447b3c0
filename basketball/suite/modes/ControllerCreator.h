#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace suite {

// Puts the controller of the chosen kind of play into a court when the court starts: the
// template of GlobalData's play model, at the world origin. Nothing without GlobalData or a
// play model, or for a kind whose template is not set.
class ControllerCreator : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ControllerCreator";

  std::string _classicController;
  std::string _touramentController;
  std::string _singleController;
  std::string _newGuideController;

  void Start() override;
};

}  // namespace suite
