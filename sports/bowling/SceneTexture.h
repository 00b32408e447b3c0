#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace bowling {

// One look of the bowling hall: the pictures of the lane's parts and the balls to choose from.
// Filled when the theme is built (SceneTextureBuilder); a picture the theme lacks stays empty.
class SceneTexture {
 public:
  sv::TexturePtr leftCylinderTexture, rightCylinderTexture;
  sv::TexturePtr leftTubeTexture, rightTubeTexture;
  sv::TexturePtr leftPillarTexture, rightPillarTexture;
  sv::TexturePtr floorTexture;
  sv::TexturePtr backgroundTexture;
  sv::TexturePtr scoreBoardTexture;
  sv::Color scoreBoardColor = sv::Color::white();
  sv::TexturePtr walkwayTexture;
  sv::TexturePtr wallPicture;
  std::vector<sv::TexturePtr> ballTextures;
  std::vector<sv::TexturePtr> ballPictures;  // each ball as the menu shows it, round

  // Ball picture `id`; none when `id` is negative or not below the number of pictures.
  sv::TexturePtr getBallTexture(int id) const;
  // The menu's round picture of ball `id`; none out of range, as above.
  sv::TexturePtr getBallPicture(int id) const;
};

}  // namespace bowling
