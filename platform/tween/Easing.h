#pragma once

namespace sv {

// The shape of a tween's progress over one loop.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Maps a linear fraction t in [0, 1] to the eased fraction: 0 at 0 and 1 at 1; back and elastic
// eases leave [0, 1] in between.
class Easing {
 public:
  static float Evaluate(Ease ease, float t);
};

}  // namespace sv
