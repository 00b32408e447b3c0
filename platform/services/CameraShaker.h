#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

// Shakes its object (a camera) by an offset laid over the pose game code gives it, so a
// camera that is moved every frame shakes as it moves and comes to rest exactly where it was
// put. Several shakes add up. Runs in LateUpdate on scaled time.
class CameraShaker : public Component {
 public:
  static constexpr std::string_view kClassName = "CameraShaker";
  // The shaker that woke first and still lives.
  static CameraShaker* instance();

  // One shake: it grows to `magnitude` over `fadeInTime` seconds, then dies away over
  // `fadeOutTime`; `roughness` is how quickly it jitters (low sways, high rattles).
  void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

  // How far one unit of magnitude moves (units per axis) and turns (degrees per axis).
  Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
  Vector3 rotationInfluence{1, 1, 1};

  int activeShakes() const { return static_cast<int>(shakes_.size()); }
  Vector3 positionOffset() const { return positionOffset_; }
  Vector3 rotationOffset() const { return rotationOffset_; }

  void Awake() override;
  void OnDestroy() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Shake {
    float magnitude;
    float roughness;
    float fadeIn;
    float fadeOut;
    float age;
    float phase;
  };

  static Vector3 Noise(const Shake& shake, float offset);
  static float Envelope(const Shake& shake);
  void TakePose();
  void Restore();

  std::vector<Shake> shakes_;
  Vector3 positionOffset_;
  Vector3 rotationOffset_;
  // The pose game code gave the object, and the shaken pose written over it.
  Vector3 basePosition_;
  Quaternion baseRotation_;
  Vector3 shakenPosition_;
  Quaternion shakenRotation_;
  bool shaken_ = false;
  int made_ = 0;
};

}  // namespace sv
