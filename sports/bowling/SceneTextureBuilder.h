#pragma once
#include <memory>
#include <string>

#include "sports/bowling/SceneTexture.h"

namespace bowling {

// The eight lane themes by id. There are no picture files: each picture is made for its
// resource path, in the theme's colours, and carries the path as its name.
class SceneTextureBuilder {
 public:
  static constexpr int SCENE_TEXTURE_CITY = 0;
  static constexpr int SCENE_TEXTURE_COLOR = 1;
  static constexpr int SCENE_TEXTURE_REALITY = 2;
  static constexpr int SCENE_TEXTURE_DANCE = 3;
  static constexpr int SCENE_TEXTURE_HORRIBLE = 4;
  static constexpr int SCENE_TEXTURE_DESERT = 5;
  static constexpr int SCENE_TEXTURE_GRASS = 6;
  static constexpr int SCENE_TEXTURE_SWEET = 7;

  // A new theme of `sceneId`; any id outside 0 to 7 builds the reality theme.
  static std::unique_ptr<SceneTexture> getSceneTexture(int sceneId);
};

}  // namespace bowling
