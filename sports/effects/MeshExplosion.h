#pragma once

namespace sv {
class GameObject;
}

namespace sports {

// Blows an object's mesh apart: its own drawing goes, and its triangles, in a handful of
// pieces drawn with its material, fly out from its centre, tumble, fall and are gone after
// `seconds`. An object without a mesh is left as it is.
class MeshExplosion {
 public:
  static constexpr int kPieces = 16;

  // The number of pieces made.
  static int Explode(sv::GameObject& object, float speed = 3, float seconds = 2);
};

}  // namespace sports
