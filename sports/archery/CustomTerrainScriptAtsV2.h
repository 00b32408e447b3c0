#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"

namespace archery {

// Hands a terrain's shading values to every material as global values when the scene starts:
// the bump maps that are set as "_BumpMap0" ... "_BumpMap3", the tilings as "_Tile0" ...
// "_Tile3", and the terrain's size (of the renderer on the same object) as "_TerrainX" and
// "_TerrainZ".
class CustomTerrainScriptAtsV2 : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CustomTerrainScriptAtsV2";

  sv::TexturePtr Bump0, Bump1, Bump2, Bump3;
  float Tile0 = 0, Tile1 = 0, Tile2 = 0, Tile3 = 0;
  float terrainSizeX = 0, terrainSizeZ = 0;

  void Start() override;
};

}  // namespace archery
