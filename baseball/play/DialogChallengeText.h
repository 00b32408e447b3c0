#pragma once
#include <functional>
#include <string_view>

#include "baseball/foundation/ui/UIDialog.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The batting challenge's pop-up after a fair hit: HIT or HOME RUN, the carry in feet, the
// streak and home-run multipliers that apply, and the points; it comes in and goes out by
// itself.
class DialogChallengeText : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogChallengeText";
  sv::Ref<sv::UILabel> labelInfo, label1, label2, label3, labelName1, labelName2, labelName3,
      labelScore;

  void Setup(int ft, int addScore, int hitStreakNum, bool isHomeRun,
             std::function<void(ControlStateController&)> dismiss);
  // The template: the pop-up's object under `parent`, laid out for the 480-high root.
  static sv::GameObject* Make(sv::Transform* parent);
};

}  // namespace baseball
