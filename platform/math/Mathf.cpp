/*
 * Implements scalar helpers: extremes of lists, stepping, wrapping, rounding and gradient noise.
 * Repeat underlies the cyclic ones, as PingPong and DeltaAngle wrap through it and the other angle
 * functions take the shorter way round from DeltaAngle. Conversions to int go through ToInt, for
 * the noise's lattice coordinates too.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/math/SmoothDamp.h"

namespace sv {

namespace {

// An empty list gives 0, since std::min needs at least one value.
template <class T>
T Smallest(std::initializer_list<T> values) {
  return values.size() == 0 ? T(0) : std::min(values);
}

template <class T>
T Largest(std::initializer_list<T> values) {
  return values.size() == 0 ? T(0) : std::max(values);
}

// Float to int without undefined behaviour: out-of-range values saturate, NaN gives INT_MIN.
int ToInt(float f) {
  // NaN fails every comparison, so the negated test catches it before the cast.
  if (!(f >= static_cast<float>(INT_MIN))) return INT_MIN;
  // As a float INT_MAX rounds up to 2^31, the first value that no longer fits, hence >= rather
  // than >.
  if (f >= static_cast<float>(INT_MAX)) return INT_MAX;
  return static_cast<int>(f);
}

// A well-mixed hash of a lattice point, so the noise needs no permutation table.
uint32_t HashLattice(uint32_t x, uint32_t y) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  return h ^ (h >> 16);
}

// Dot product of one of eight unit-ish gradients with the offset from its lattice point.
float Gradient(uint32_t hash, float dx, float dy) {
  switch (hash & 7u) {
    case 0: return dx + dy;
    case 1: return -dx + dy;
    case 2: return dx - dy;
    case 3: return -dx - dy;
    case 4: return dx;
    case 5: return -dx;
    case 6: return dy;
    default: return -dy;
  }
}

// A quintic weight whose slope is 0 at both 0 and 1, so that neighbouring noise cells join
// smoothly.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return Smallest(values); }
int Mathf::Min(std::initializer_list<int> values) { return Smallest(values); }
float Mathf::Max(std::initializer_list<float> values) { return Largest(values); }
int Mathf::Max(std::initializer_list<int> values) { return Largest(values); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Steps towards the target's nearest equivalent, so the result may leave the 0 to 360 range:
  // from 350 towards 10 by at most 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  return detail::SmoothDampStep(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
  // floor makes negative input wrap upwards, so -1 with length 3 gives 2. Rounding can push a tiny
  // negative t to length itself, so callers must allow for that end.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 lies on the way back and gives 2.
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Keeps the turn at 180 degrees or less: from 10 to 350 the wrapped difference is 340, which
  // becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, while the Epsilon term keeps it above 0 when
  // both values are at or near zero.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float Mathf::Round(float f) { return std::nearbyint(f); }

int Mathf::RoundToInt(float f) { return ToInt(Round(f)); }
int Mathf::FloorToInt(float f) { return ToInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(f)); }

int Mathf::ClosestPowerOfTwo(int value) {
  if (value < 1) return 0;
  // Stops here because doubling past 2^30 would overflow int in the loop below.
  if (value > (1 << 30)) return 1 << 30;
  int next = 1;
  while (next < value) next <<= 1;
  const int previous = next >> 1;
  // A tie goes up: 3 lies between 2 and 4 and gives 4, while 5 gives 4.
  return value - previous < next - value ? previous : next;
}

float Mathf::PerlinNoise(float x, float y) {
  const float fx = std::floor(x), fy = std::floor(y);
  // Unsigned lattice coordinates wrap instead of overflowing far from the origin.
  const uint32_t ix = static_cast<uint32_t>(ToInt(fx)), iy = static_cast<uint32_t>(ToInt(fy));
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  // Each corner's gradient is taken with the offset from that corner, hence the -1 on the far
  // sides. The results are blended along x, then along y.
  const float bottom = LerpUnclamped(Gradient(HashLattice(ix, iy), dx, dy),
                                     Gradient(HashLattice(ix + 1u, iy), dx - 1.0f, dy), u);
  const float top = LerpUnclamped(Gradient(HashLattice(ix, iy + 1u), dx, dy - 1.0f),
                                  Gradient(HashLattice(ix + 1u, iy + 1u), dx - 1.0f, dy - 1.0f), u);
  // Shifts the signed noise to be centred on 0.5, which is the value at every lattice point
  // because the offset there is zero.
  return Clamp01(LerpUnclamped(bottom, top, v) * 0.5f + 0.5f);
}

}  // namespace sv
