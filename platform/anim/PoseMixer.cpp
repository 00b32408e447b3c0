/*
 * Turns the clips playing in a frame into transform values by way of channels, one for a path,
 * property and method. A frame runs Begin to drop the previous weights, Add for each playing clip
 * to gather weighted samples by layer, then Apply to blend and write them. Without Begin, weights
 * would pile up from frame to frame. Targets and channels are only ever appended, so the indices
 * held in index_ and known_ stay valid.
 */
#include "platform/anim/PoseMixer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace sv {
namespace {

enum class Group { Position, Rotation, Scale, Float };

Group GroupOf(AnimatedProperty p) {
  if (p == AnimatedProperty::Float) return Group::Float;
  // Relies on the properties other than Float being numbered in threes, in the order of Group:
  // value 4 gives 4 / 3 = 1, Rotation, and AxisOf gives 4 % 3 = 1, its second axis.
  return static_cast<Group>(static_cast<int>(p) / 3);
}

int AxisOf(AnimatedProperty p) { return static_cast<int>(p) % 3; }

float& Axis(Vector3& v, AnimatedProperty p) { return v.*Vector3::kAxes[AxisOf(p)]; }

}  // namespace

void PoseMixer::Begin() {
  for (Channel& c : channels_) c.shares.clear();
}

int PoseMixer::ChannelFor(const ClipCurve& curve) {
  // Clips that animate the same property at the same path get the same key, so their weights meet
  // in one channel.
  auto key = std::make_tuple(curve.path, curve.property, curve.method);
  auto found = index_.find(key);
  if (found != index_.end()) return found->second;
  auto target = std::find_if(targets_.begin(), targets_.end(),
                             [&](const Target& t) { return t.path == curve.path; });
  int targetIndex = static_cast<int>(target - targets_.begin());
  if (target == targets_.end()) {
    targets_.emplace_back();
    targets_.back().path = curve.path;
  }
  channels_.push_back({targetIndex, curve.property, curve.method, {}});
  return index_[key] = static_cast<int>(channels_.size()) - 1;
}

const std::vector<int>& PoseMixer::ChannelsOf(const std::shared_ptr<const AnimationClip>& clip) {
  // Clips that are gone make room; a clip that changed its curves is worked out again.
  auto same = [&](const Known& k) {
    // Compares ownership rather than pointers, which a weak_ptr allows without locking it.
    return !k.clip.owner_before(clip) && !clip.owner_before(k.clip);
  };
  std::erase_if(known_, [](const Known& k) { return k.clip.expired(); });
  for (Known& k : known_) {
    // The equal count also keeps Add in range, as it walks the channels and the clip's curves by
    // one index.
    if (same(k) && k.curves == clip->curves().size()) return k.channels;
  }
  std::erase_if(known_, same);
  std::vector<int> channels;
  for (const ClipCurve& curve : clip->curves()) channels.push_back(ChannelFor(curve));
  known_.push_back({clip, clip->curves().size(), std::move(channels)});
  return known_.back().channels;
}

void PoseMixer::Add(const std::shared_ptr<const AnimationClip>& clip, float clipTime,
                    float weight, int layer) {
  // Blend divides by a share's weight, so zero must not get in.
  if (weight <= 0) return;
  const std::vector<int>& channels = ChannelsOf(clip);
  for (size_t i = 0; i < channels.size(); ++i) {
    const AnimationCurve& curve = clip->curves()[i].curve;
    if (curve.length() == 0) continue;
    Channel& channel = channels_[channels[i]];
    const float value = curve.Evaluate(clipTime);
    auto share = std::find_if(channel.shares.begin(), channel.shares.end(),
                              [&](const Share& s) { return s.layer == layer; });
    if (share == channel.shares.end()) {
      channel.shares.push_back({layer, weight, weight * value});
    } else {
      // Sums are kept so that Blend can take the average: weight 0.5 at value 2 and weight 1.5 at
      // value 4 give 2 and 7, so 3.5.
      share->weight += weight;
      share->weighted += weight * value;
    }
  }
}

bool PoseMixer::Resolve(Target& target, Transform& root) {
  // The transform and its rest pose are kept while the reference holds; once it tests empty, the
  // path is searched again and the rest pose read anew.
  if (target.transform) return true;
  Transform* found = target.path.empty() ? &root : root.Find(target.path);
  if (!found) {
    if (!target.reported) {
      Debug::LogWarning("Animation on '" + root.gameObject()->name() + "' has no child '" +
                        target.path + "'; its curves are skipped");
      target.reported = true;
    }
    return false;
  }
  target.transform = found;
  // The pose before any animation: what the weight left over by the clips holds.
  target.restPosition = found->localPosition();
  target.restEuler = found->localEulerAngles();
  target.restScale = found->localScale();
  return true;
}

// Goes from the highest layer down, each taking its weight, capped at 1, of what remains. With
// layer 1 at weight 0.25 and value 10 over layer 0 at weight 1 and value 2, the result is 2.5 +
// 0.75 * 2 = 4.
bool PoseMixer::Blend(Channel& channel, const float* rest, float& value) const {
  std::sort(channel.shares.begin(), channel.shares.end(),
            [](const Share& a, const Share& b) { return a.layer > b.layer; });
  float remaining = 1;
  value = 0;
  for (const Share& s : channel.shares) {
    if (remaining <= 0) break;
    const float taken = std::min(s.weight, 1.0f) * remaining;
    value += s.weighted / s.weight * taken;
    remaining -= taken;
  }
  // Nothing was taken, so the caller leaves the value alone; this also keeps the division below
  // from dividing by zero.
  if (remaining >= 1) return false;
  // Half a weight at 10 over a rest of 2 gives 5 + 1 = 6; without a rest value, 5 / 0.5 gives back
  // the full 10.
  if (rest) value += *rest * remaining;
  else value /= 1 - remaining;
  return true;
}

void PoseMixer::Apply(Transform& root, bool rootMotion, std::vector<AnimationCall>& calls) {
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (Resolve(targets_[i], root)) ApplyTarget(static_cast<int>(i), rootMotion, calls);
  }
}

void PoseMixer::ApplyTarget(int index, bool rootMotion, std::vector<AnimationCall>& calls) {
  Target& target = targets_[index];
  Transform& t = *target.transform;
  // Axes without a blended value keep the present position and scale, but go back to the rest
  // angles when another rotation axis is written.
  Vector3 position = t.localPosition(), euler = target.restEuler, scale = t.localScale();
  bool moved = false, turned = false, scaled = false;
  const bool rootPoseLocked = target.path.empty() && !rootMotion;
  for (Channel& c : channels_) {
    if (c.target != index || c.shares.empty()) continue;
    const Group group = GroupOf(c.property);
    // Scale and float curves on the root still apply.
    if (rootPoseLocked && (group == Group::Position || group == Group::Rotation)) continue;
    Vector3 rest = group == Group::Position   ? target.restPosition
                   : group == Group::Rotation ? target.restEuler
                                              : target.restScale;
    float value = 0;
    if (!Blend(c, group == Group::Float ? nullptr : &Axis(rest, c.property), value)) continue;
    switch (group) {
      case Group::Position: Axis(position, c.property) = value; moved = true; break;
      case Group::Rotation: Axis(euler, c.property) = value; turned = true; break;
      case Group::Scale: Axis(scale, c.property) = value; scaled = true; break;
      case Group::Float: calls.push_back({t.gameObject(), c.method, value}); break;
    }
  }
  if (moved) t.SetLocalPosition(position);
  if (turned) t.SetLocalEulerAngles(euler);
  if (scaled) t.SetLocalScale(scale);
}

}  // namespace sv
