#pragma once
#include <string>

#include "platform/render/Texture.h"

namespace sv {

// Pictures for texture widgets by resource path ("Player/12", "Logo/logo3"): the image file
// (.png or .jpg) when the data folder holds one, else a picture made from the path (a disc of a
// colour of its own with the path's last part written on it), so every path shows something.
// Each path is read once.
class UITextures {
 public:
  static TexturePtr Load(const std::string& path);
  static TexturePtr Generate(const std::string& path);
};

}  // namespace sv
