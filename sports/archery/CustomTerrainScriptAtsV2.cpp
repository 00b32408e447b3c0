/*
 * Publishes one terrain's textures, tilings and size once at start, as globals that shaders read
 * under fixed names.
 */
#include "sports/archery/CustomTerrainScriptAtsV2.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace archery {

void CustomTerrainScriptAtsV2::Start() {
  const sv::TexturePtr bumps[] = {Bump0, Bump1, Bump2, Bump3};
  const float tiles[] = {Tile0, Tile1, Tile2, Tile3};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    // An unset bump map is skipped, leaving that global as it was, while its tiling is written
    // regardless.
    if (bumps[i]) sv::Material::SetGlobalTexture("_BumpMap" + n, bumps[i]);
    sv::Material::SetGlobalFloat("_Tile" + n, tiles[i]);
  }
  // Without a renderer the sizes already in the fields are sent.
  if (auto* terrain = gameObject()->GetComponent<sv::Renderer>()) {
    const sv::Vector3 size = terrain->bounds().size();
    terrainSizeX = size.x;
    terrainSizeZ = size.z;
  }
  sv::Material::SetGlobalFloat("_TerrainX", terrainSizeX);
  sv::Material::SetGlobalFloat("_TerrainZ", terrainSizeZ);
}

}  // namespace archery
