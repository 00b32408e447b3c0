#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

class Transform;

// Puts the end of a two-bone chain (shoulder, elbow and a point the forearm carries, such as
// the palm; or hip, knee, ankle) on a goal by
// turning the upper and the lower bone, bending the middle joint toward a pole direction so
// that an elbow or a knee never flips through the reach line. A goal out of reach stretches
// the chain straight toward it. Each solver remembers the pose it was handed, so a limb that no
// clip poses again between two frames is solved from the same pose, not from its own result.
class LimbSolver {
 public:
  struct Limb {
    Transform* upper = nullptr;
    // A child of the upper bone.
    Transform* lower = nullptr;
    // Carried rigidly by the lower bone while the chain is solved.
    Transform* end = nullptr;
    // World direction the middle joint bends toward.
    Vector3 pole;
  };

  // Weight 0 leaves the limb as posed; 1 reaches the goal; between, the end aims at the point
  // that far from where it was posed toward the goal.
  void Solve(const Limb& limb, const Vector3& goal, float weight);
  // The limb holds this solver's result from the last frame.
  bool solved() const { return solved_; }

 private:
  void TakePose(const Limb& limb);
  static Vector3 BendDirection(const Vector3& pole, const Vector3& reach, const Vector3& elbow);

  Quaternion posedUpper_, posedLower_, solvedUpper_, solvedLower_;
  bool solved_ = false;
};

}  // namespace sv
