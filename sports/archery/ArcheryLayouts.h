#pragma once

namespace hub {
class LevelManager;
}

namespace archery {

// The five layouts of the range, one per "Archer" value, rising in difficulty: a board, two
// boards, a board beside a bystander, an apple on a person's head, and boards round a person
// with an apple. People stand on layer 9 with colliders tagged "Ground", and fall when hit.
class ArcheryLayouts {
 public:
  static constexpr int kCount = 5;

  static void Build(hub::LevelManager& manager);
};

}  // namespace archery
