#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace arcade {

// The hold-to-shoot court's score: the points of every basket the balls announce.
class HoldToShootScore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HoldToShootScore";

  sv::Ref<sv::Text> label;
  int score = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
};

}  // namespace arcade
