#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

// The wallet on a menu screen: both balances, read every frame.
class MoneyBarCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MoneyBarCore";

  sv::Ref<sv::Text> _coinText;
  sv::Ref<sv::Text> _cashText;

  void Update() override;

  // Whole number with thousands separators: 1234567 is "1,234,567".
  static std::string N0(long long value);
};

}  // namespace suite
