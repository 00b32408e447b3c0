#pragma once
#include <memory>
#include <string>

#include "platform/ui2d/UIBitmap.h"

namespace sv {

// Pictures for texture widgets by resource path ("Player/12", "Logo/logo3"): the image file
// (.png or .jpg) when the data folder holds one, else a picture generated from the path (a
// colour of its own with a lighter disc), so every path shows something. Loaded once a path.
class UITextures {
 public:
  static std::shared_ptr<const UIBitmap> Load(const std::string& path);
  static std::shared_ptr<const UIBitmap> Generate(const std::string& path);
};

}  // namespace sv
