#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/time/Routine.h"

namespace sv {
class Text;
}

namespace tennis {

struct TextState {
  std::vector<std::string> texts;  // one is chosen at random
  sv::Color color;
  float min = 0;  // the serve power this praise needs to exceed
};

// The praise over the court after the player's serve: the stronger the serve, the bigger the
// word, shown for a moment.
class EncouragingText : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "EncouragingText";

  std::vector<TextState> states;  // in rising order of `min`
  sv::Ref<sv::Text> label;
  float duration = 1;

  // The last state whose `min` the power exceeds; -1 when none does.
  int Pick(float power) const;
  void ShowText(float power);

 private:
  sv::Routine Show();
};

}  // namespace tennis
