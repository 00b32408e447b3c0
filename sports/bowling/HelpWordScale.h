#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// The help page's picture of words: the large one on HDPI screens, the smaller one on others,
// covering the whole screen.
class HelpWordScale : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HelpWordScale";
  static constexpr const char* kLarge = "textures/settings/help_words";
  static constexpr const char* kSmall = "textures/settings/help_words_mdpi";
  // The picture's resource path, chosen when it wakes.
  std::string picture;
  void Awake() override;
};

}  // namespace bowling
