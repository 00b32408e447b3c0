#pragma once
#include <cmath>
#include <functional>
#include <stdexcept>

#include "platform/math/Mathf.h"
#include "platform/math/SmoothDamp.h"

namespace sv {

// What Vector2, Vector3 and Vector4 have in common, written once over their components.
// V derives from VectorBase<V, N> and lists its members in index order in V::kAxes.
// == and != are approximate: two vectors are equal when their squared distance is below 1e-10.
template <class V, int N>
struct VectorBase {
  static constexpr int kSize = N;

  // Throws std::out_of_range for an index outside [0, N).
  float operator[](int i) const { return self().*Axis(i); }
  float& operator[](int i) { return self().*Axis(i); }

  float sqrMagnitude() const { return Dot(self(), self()); }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // A vector too short to have a direction (length <= 1e-5) normalizes to zero.
  V normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? self() / length : V();
  }
  void Normalize() { self() = normalized(); }

  static V zero() { return V(); }
  static V one() { return Filled(1.0f); }

  V& operator+=(const V& b) { return self() = Zip(self(), b, std::plus<>()); }
  V& operator-=(const V& b) { return self() = Zip(self(), b, std::minus<>()); }
  V& operator*=(float s) { return self() = self() * s; }
  V& operator/=(float s) { return self() = self() / s; }

  friend V operator+(const V& a, const V& b) { return Zip(a, b, std::plus<>()); }
  friend V operator-(const V& a, const V& b) { return Zip(a, b, std::minus<>()); }
  friend V operator-(const V& a) { return a * -1.0f; }
  friend V operator*(const V& a, float s) { return Each(a, [s](float c) { return c * s; }); }
  friend V operator*(float s, const V& a) { return a * s; }
  friend V operator/(const V& a, float s) { return Each(a, [s](float c) { return c / s; }); }
  friend bool operator==(const V& a, const V& b) { return (a - b).sqrMagnitude() < kEqualSqr; }

  static float Dot(const V& a, const V& b) {
    float sum = 0.0f;
    for (int i = 0; i < N; ++i) sum += a[i] * b[i];
    return sum;
  }
  static float Distance(const V& a, const V& b) { return (a - b).magnitude(); }
  static V Scale(const V& a, const V& b) { return Zip(a, b, std::multiplies<>()); }
  static V Min(const V& a, const V& b) { return Zip(a, b, [](float p, float q) { return p < q ? p : q; }); }
  static V Max(const V& a, const V& b) { return Zip(a, b, [](float p, float q) { return p > q ? p : q; }); }
  static V LerpUnclamped(const V& a, const V& b, float t) { return a + (b - a) * t; }
  static V Lerp(const V& a, const V& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Steps from current straight towards target by at most maxDistanceDelta, never past it.
  static V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float distance = delta.magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
  }

  // Unsigned angle between the two directions in degrees, [0, 180]; 0 if either is zero.
  static float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }

  static V Project(const V& vector, const V& onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    if (sqr < Mathf::Epsilon) return V();
    return onNormal * (Dot(vector, onNormal) / sqr);
  }
  static V ProjectOnPlane(const V& vector, const V& planeNormal) {
    return vector - Project(vector, planeNormal);
  }
  static V Reflect(const V& inDirection, const V& inNormal) {
    return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
  }
  static V ClampMagnitude(const V& vector, float maxLength) {
    const float sqr = vector.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return vector;
    return vector * (maxLength / std::sqrt(sqr));
  }
  // The vector form of Mathf::SmoothDamp: the speed limit applies to the length of the step.
  static V SmoothDamp(const V& current, const V& target, V& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    return detail::SmoothDampStep(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
  }

 protected:
  static constexpr float kNormalizeEpsilon = 1e-5f;
  static constexpr float kEqualSqr = 1e-10f;

  static V Filled(float value) {
    V v;
    for (int i = 0; i < N; ++i) v[i] = value;
    return v;
  }

 private:
  static auto Axis(int i) {
    if (i < 0 || i >= N) throw std::out_of_range("Invalid vector index!");
    return V::kAxes[i];
  }
  template <class F>
  static V Each(V a, F f) {
    for (int i = 0; i < N; ++i) a[i] = f(a[i]);
    return a;
  }
  template <class F>
  static V Zip(V a, const V& b, F f) {
    for (int i = 0; i < N; ++i) a[i] = f(a[i], b[i]);
    return a;
  }

  const V& self() const { return static_cast<const V&>(*this); }
  V& self() { return static_cast<V&>(*this); }
};

}  // namespace sv
