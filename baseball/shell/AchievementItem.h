#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class MyTeamData;

// One achievement's row: its name, its stars, the next threshold or the grade to collect, the
// reward of the next grade and the collect button. The slim row of a fully collected
// achievement has no info label and shows the name only.
class AchievementItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AchievementItem";
  sv::Ref<sv::UILabel> labelName, labelInfo, labelNum;
  std::array<sv::Ref<sv::GameObject>, 3> starYellow, starGray;
  sv::Ref<sv::GameObject> Button, money, gem;
  int num = 0;

  void Set(int index);
  void UpdateItem();
  void CollectAction();

  // Pays the rewards of the grades above the collected one up to the reached one, and marks
  // them collected (also where the reached grade fell below the collected one).
  static void Collect(MyTeamData& career, int index);

  const sv::MethodTable& Methods() const override;
};

// The row above the list that collects every pending achievement reward at once.
class AchievementCollectAll : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AchievementCollectAll";
  sv::Ref<sv::UILabel> labelInfo;

  void Set(int count);
  void CollectAllAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball
