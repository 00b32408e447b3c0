#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// Fits a picture laid out in pixels for a 480 x 800 screen to this screen: its place and size
// stretch by the screen's width and height over the layout's. The picture sits on a canvas of
// constant pixel size, anchored and pivoted at its bottom-left corner.
class ImageScale : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ImageScale";
  void Start() override;
};

}  // namespace bowling
