#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace sv {

class GameObject;

// Things a figure wears or holds, built from primitives in world units for a figure 1.8 tall
// (attach them with Figure::Attach). Each is an empty object named after the thing with its
// shapes as children, whose renderers share the material given. Held things (bat, racket, bow)
// have their grip at the object and reach along its +y axis.
class FigureProps {
 public:
  static GameObject& Cap(MaterialPtr material);
  static GameObject& Helmet(MaterialPtr material);
  static GameObject& CatcherMask(MaterialPtr material);
  static GameObject& Glove(MaterialPtr material);
  static GameObject& Bat(MaterialPtr material);
  static GameObject& Racket(MaterialPtr frame, MaterialPtr strings);
  static GameObject& Bow(MaterialPtr material);
  static GameObject& Ball(MaterialPtr material, float diameter = 0.075f);
  // A shirt number: a generated picture of `number` on a quad `width` wide, facing its -z side.
  static GameObject& Number(int number, const Color& ink, float width = 0.3f);
  // A plain lit material of that colour.
  static MaterialPtr Paint(const Color& color);
};

}  // namespace sv
