#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace archery {

// Bobs a prop about where it starts: on each axis a sine of the scene's time with its own
// amplitude and angular frequency.
class TrignometricMovement : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TrignometricMovement";

  sv::Vector3 MovementLimit, MovementFrequncy, StartPosition, FinalPosition;

  // `start` moved on each axis by the sine of `time` x `frequency`, times `limit`.
  static sv::Vector3 Wave(const sv::Vector3& start, const sv::Vector3& limit,
                          const sv::Vector3& frequency, float time);

  void Start() override;
  void Update() override;

 private:
  float loaded_ = 0;  // when the scene started
};

}  // namespace archery
