#pragma once

namespace sv {
class GameObject;
}

namespace bowling {

class SceneTexture;

// Dresses a bowling hall found by its parts' names ("runway_plane", the cylinders, tubes and
// pillars, "lane", "Plane_wall") in a theme; the pillars stand only in the reality theme.
class LaneDressing {
 public:
  static void Dress(const SceneTexture& texture, int sceneId, sv::GameObject* background);
  // The ball takes the theme's stored ball picture; one out of the theme's range leaves it
  // without a picture.
  static void DressBall(sv::GameObject* ball, const SceneTexture& texture, int sceneId);
};

}  // namespace bowling
