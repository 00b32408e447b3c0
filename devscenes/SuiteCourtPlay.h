#pragma once
#include <string_view>

#include "basketball/suite/ShotTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {
class ShootTest;
}

namespace devscenes {

// Plays the suite's court until its modes land: the human shooter shoots from a fixed round of
// positions, and a label counts its goals and shots and names the last result.
class SuiteCourtPlay : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SuiteCourtPlay";

  sv::Ref<suite::ShootTest> shooter;
  sv::Ref<sv::Text> label;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  int goals() const { return goals_; }
  int shots() const { return shots_; }

 private:
  void Next();
  void Show(const char* last);

  int goals_ = 0;
  int shots_ = 0;
  int position_ = 0;
};

}  // namespace devscenes
