/*
 * Looks up a theme's ball textures and menu pictures by id through one shared range check, so a
 * bad id gives null.
 */
#include "sports/bowling/SceneTexture.h"

namespace bowling {
namespace {

sv::TexturePtr At(const std::vector<sv::TexturePtr>& pictures, int id) {
  if (id < 0 || id >= static_cast<int>(pictures.size())) return nullptr;
  return pictures[static_cast<size_t>(id)];
}

}  // namespace

sv::TexturePtr SceneTexture::getBallTexture(int id) const { return At(ballTextures, id); }

sv::TexturePtr SceneTexture::getBallPicture(int id) const { return At(ballPictures, id); }

}  // namespace bowling
