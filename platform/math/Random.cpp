#include "platform/math/Random.h"

#include <cmath>

namespace sv {

std::mt19937& Random::Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

float Random::value() {
  // Dividing by the largest draw makes both 0 and 1 reachable.
  return static_cast<float>(static_cast<double>(Engine()()) / std::mt19937::max());
}

float Random::Range(float a, float b) {
  const float t = value();
  // Weighted this way t = 0 and t = 1 give a and b exactly; the clamp absorbs rounding.
  return Mathf::Clamp(a * (1.0f - t) + b * t, Mathf::Min(a, b), Mathf::Max(a, b));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(Engine());
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const Vector3 p = insideUnitSphere();
    // Points near the centre have too little direction to normalize well.
    if (p.sqrMagnitude() > 1e-4f) return p.normalized();
  }
}

Quaternion Random::rotation() {
  const float u = value();
  const float a = value() * 2.0f * Mathf::PI, b = value() * 2.0f * Mathf::PI;
  const float low = std::sqrt(1.0f - u), high = std::sqrt(u);
  return Quaternion(low * std::sin(a), low * std::cos(a), high * std::sin(b), high * std::cos(b))
      .normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
  Color c = Color::HSVToRGB(Range(hueMin, hueMax), Range(saturationMin, saturationMax),
                            Range(valueMin, valueMax), true);
  c.a = Range(alphaMin, alphaMax);
  return c;
}

}  // namespace sv
