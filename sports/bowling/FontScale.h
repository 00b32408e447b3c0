#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// Swaps its text's font for the one made for this screen's class when it wakes. The text is
// drawn at the size the font's name ends in.
class FontScale : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FontScale";
  std::string font = "brlnsr32";  // the text's font, by name
  int mWidth = 0, mHeight = 0;    // the screen it measured
  void Awake() override;
};

}  // namespace bowling
