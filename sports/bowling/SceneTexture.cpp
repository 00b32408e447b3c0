#include "sports/bowling/SceneTexture.h"

namespace bowling {

sv::TexturePtr SceneTexture::getBallTexture(int id) const {
  if (id < 0 || id >= static_cast<int>(ballTextures.size())) return nullptr;
  return ballTextures[static_cast<size_t>(id)];
}

}  // namespace bowling
