#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// The rating prompt's question, written into its text when it starts.
class RateContent : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RateContent";
  static constexpr const char* kText = "Would you like to give \n us a 5-star rating?";
  void Start() override;
};

}  // namespace bowling
