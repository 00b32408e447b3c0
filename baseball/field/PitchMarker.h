#pragma once

namespace baseball {

// The in-match screen's aiming marker as the pitcher reads and moves it, in zone units. The
// horizontal value it gives is already mirrored to the pitch's own (4 - the marker's offset);
// SetTargetXY takes the marker's offset, so the caller mirrors back.
class PitchMarker {
 public:
  virtual float GetTargetX() const = 0;
  virtual float GetTargetY() const = 0;
  virtual void SetTargetXY(float x, float y) = 0;

 protected:
  ~PitchMarker() = default;
};

}  // namespace baseball
