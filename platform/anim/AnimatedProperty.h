#pragma once

namespace sv {

// What a clip curve drives: one axis of a transform's local position, rotation (Euler degrees)
// or scale, or a float handed to a named method of the target object's components.
enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,
  ScaleX, ScaleY, ScaleZ,
  Float,
};

}  // namespace sv
