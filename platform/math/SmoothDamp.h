#pragma once
#include <algorithm>
#include <type_traits>

namespace sv::detail {

// The critically damped spring behind every SmoothDamp (a spring-damper approximated by a
// rational function of omega * dt). T is float or a vector type with static ClampMagnitude and
// Dot, so one step serves scalars and vectors alike.
template <class T>
T ClampLength(const T& value, float max) {
  if constexpr (std::is_arithmetic_v<T>) {
    return std::clamp(value, -max, max);
  } else {
    return T::ClampMagnitude(value, max);
  }
}

template <class T>
float Dot(const T& a, const T& b) {
  if constexpr (std::is_arithmetic_v<T>) {
    return a * b;
  } else {
    return T::Dot(a, b);
  }
}

template <class T>
T SmoothDampStep(T current, T target, T& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const T originalTarget = target;
  const T change = ClampLength(current - target, maxSpeed * smoothTime);
  target = current - change;
  const T temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  T output = target + (change + temp) * decay;
  // Never overshoot: once past the target, stop on it.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

}  // namespace sv::detail
