#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/anim/AnimationCall.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace sv {

// Blends the clips an animation plays this frame into one pose on the transforms below its
// object. Higher layers take their weight first and lower layers share what is left; within a
// layer, weights above 1 in sum are normalised; whatever weight remains holds the pose each
// transform had when it was first animated.
class PoseMixer {
 public:
  void Begin();
  void Add(const std::shared_ptr<const AnimationClip>& clip, float clipTime, float weight,
           int layer);
  // Writes the pose. With `rootMotion` false the root's own position and rotation are left to
  // game code. Float curves become calls appended to `calls`.
  void Apply(Transform& root, bool rootMotion, std::vector<AnimationCall>& calls);

 private:
  struct Target {
    std::string path;
    Ref<Transform> transform;
    Vector3 restEuler;
    Vector3 restScale;
    Vector3 restPosition;
    bool reported = false;
  };
  struct Share {
    int layer;
    float weight;
    float weighted;
  };
  struct Channel {
    int target;
    AnimatedProperty property;
    std::string method;
    std::vector<Share> shares;
  };

  // The channel of each curve of the clip, worked out the first time the clip is weighed.
  const std::vector<int>& ChannelsOf(const std::shared_ptr<const AnimationClip>& clip);
  int ChannelFor(const ClipCurve& curve);
  bool Resolve(Target& target, Transform& root);
  // The blended value, or false when nothing weighs on the channel this frame.
  bool Blend(Channel& channel, const float* rest, float& value) const;
  void ApplyTarget(int index, bool rootMotion, std::vector<AnimationCall>& calls);

  std::vector<Target> targets_;
  std::vector<Channel> channels_;
  std::map<std::tuple<std::string, AnimatedProperty, std::string>, int> index_;
  struct Known {
    std::weak_ptr<const AnimationClip> clip;
    size_t curves;
    std::vector<int> channels;
  };
  std::vector<Known> known_;
};

}  // namespace sv
