#pragma once

namespace sv {

// The few numbers that make one figure differ from the next: its height in world units (from
// the soles to the top of the head), its build (girth of body and limbs: 0.85 slight, 1
// average, 1.2 heavy) and a female body (narrower shoulders, wider hips, longer hair and a
// skirt the outfit may show).
struct FigureShape {
  float height = 1.8f;
  float build = 1.0f;
  bool female = false;
};

}  // namespace sv
