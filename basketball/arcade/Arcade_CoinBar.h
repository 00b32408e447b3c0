#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class Text;
}

namespace arcade {

// Shows the coin balance, read again every half second.
class Arcade_CoinBar : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_CoinBar";
  static constexpr float kEvery = 0.5f;

  sv::Ref<sv::Text> coinText;

  void Start() override;

 private:
  sv::Routine Refresh();
  void Show();
};

}  // namespace arcade
