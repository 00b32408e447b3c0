/*
 * Computes eased progress from a linear fraction. Most curves are written once in their "in" form,
 * and Out and InOut derive the other two by mirroring it. Bounce goes the other way: its "out"
 * form is the written one. Evaluate only picks the formula and does not clamp t, so callers keep
 * it within [0, 1].
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace sv {
namespace {

constexpr float kBack = 1.70158f;
// InOut halves its curve, so the in-out form needs a larger constant: InBackWide dips to about
// -0.2, which halves to the -0.1 that InBack reaches.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Since n equals d squared, the arcs meet at exactly 1. For t = 0.5 the second arc applies: x is
// about -0.045, giving 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  // Four parabolas, each bounce lower than the last.
  auto arc = [](float x, float top) { return n * x * x + top; };
  if (t < 1 / d) return arc(t, 0);
  if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

float InElastic(float t) {
  // The ends are pinned because the formula gives about -0.0005 at t = 0.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // A quarter period of shift puts the sine at -1 when t is 1, so the curve ends at 1.
  const float s = kElasticPeriod / 4;
  return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * Mathf::PI / kElasticPeriod);
}

// The in-out form of any ease from its in form: the first half runs `in`, the second half its
// mirror image.
template <class F>
float InOut(F in, float t) {
  // With InPow2, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}
template <class F>
float Out(F in, float t) {
  return 1 - in(1 - t);
}

float InSine(float t) { return 1 - std::cos(t * Mathf::PI / 2); }
float InPow2(float t) { return t * t; }
float InPow3(float t) { return t * t * t; }
float InPow4(float t) { return t * t * t * t; }
float InPow5(float t) { return t * t * t * t * t; }
// Without the test, t = 0 would give 2^-10, about 0.001, and the tween would start with a small
// jump.
float InExpo(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1)); }
// A t beyond 1 would make the root's argument negative and the result NaN.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float InBackWide(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InPow2(t);
    case Ease::OutQuad: return Out(InPow2, t);
    case Ease::InOutQuad: return InOut(InPow2, t);
    case Ease::InCubic: return InPow3(t);
    case Ease::OutCubic: return Out(InPow3, t);
    case Ease::InOutCubic: return InOut(InPow3, t);
    case Ease::InQuart: return InPow4(t);
    case Ease::OutQuart: return Out(InPow4, t);
    case Ease::InOutQuart: return InOut(InPow4, t);
    case Ease::InQuint: return InPow5(t);
    case Ease::OutQuint: return Out(InPow5, t);
    case Ease::InOutQuint: return InOut(InPow5, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InOutExpo: return InOut(InExpo, t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return Out(InCirc, t);
    case Ease::InOutCirc: return InOut(InCirc, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBackWide, t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InOutElastic: return InOut(InElastic, t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(InBounce, t);
  }
  // Reached only by a value that is no enumerator; it then runs linearly.
  return t;
}

}  // namespace sv
