#pragma once
#include <initializer_list>
#include <vector>

#include "platform/math/Keyframe.h"

namespace sv {

// A value over time through keyframes, kept sorted by time, evaluated as cubic Hermite
// segments between neighbouring keys. Before the first key and after the last the curve holds
// the end value. Keys added by time and value alone get smooth automatic tangents (the slope
// through their neighbours, flat at the two ends), recomputed whenever keys change; keys given
// as a Keyframe keep the tangents they carry.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                  float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_.at(index); }

  // The index of the new key, or -1 (and nothing added) when a key already sits at that time.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces the key at index (which may then move to keep the keys sorted); returns its new
  // index, or -1 when the index is out of range or another key sits at the new time.
  int MoveKey(int index, const Keyframe& key);
  // Out-of-range indices are ignored.
  void RemoveKey(int index);
  // Sets both tangents of the key to the slope through its neighbours, pulled towards flat by
  // weight in [0, 1] (0 the full slope, 1 flat). The key then keeps these tangents.
  void SmoothTangents(int index, float weight);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  int Insert(const Keyframe& key, bool automatic);
  float NeighbourSlope(int index) const;
  void UpdateAutomaticTangents();

  std::vector<Keyframe> keys_;
  // One flag per key: true where the curve chooses the tangents.
  std::vector<bool> automatic_;
};

}  // namespace sv
