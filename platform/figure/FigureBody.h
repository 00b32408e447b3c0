#pragma once
#include "platform/math/Vector3.h"

namespace sv {

class Figure;
class Renderer;
class Transform;
enum class FigureBone;
enum class FigurePoint;
enum class FigureSlot;

// Builds a figure's rig and the primitives of its body from its shape: bones at the joints of
// a person of that height and build, each carrying the shapes of its part of the body, with
// round joints where two parts meet so a bent limb shows no gap.
class FigureBody {
 public:
  // Where the hips rest in the rig, in heights above the soles.
  static constexpr Vector3 kHipsRest{0, 0.53f, 0};

  static void Build(Figure& figure);

  // What the build hands the figure.
  static void Bind(Figure& figure, FigureBone bone, Transform& transform);
  static void Bind(Figure& figure, FigurePoint point, Transform& transform);
  static void Dress(Figure& figure, FigureSlot slot, Renderer& part);
};

}  // namespace sv
