/*
 * Copies an arm's pose out of its three bones and back in, so a pose can be stored or replaced as
 * one value.
 */
#pragma once
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "sports/soccer/BoneData.h"

namespace soccer {

// The three bones of one of the keeper's arms, upper arm to hand.
struct ArmSystem {
  sv::Ref<sv::Transform> bone1, bone2, bone3;

  BoneData Read() const {
    return {Of(bone1), Of(bone2), Of(bone3)};
  }
  void Write(const BoneData& data) const {
    Put(bone1, data.bone1);
    Put(bone2, data.bone2);
    Put(bone3, data.bone3);
  }

 private:
  static PositionRotationData Of(const sv::Ref<sv::Transform>& bone) {
    // Local values keep the pose relative to each parent bone. A missing bone reads as a default
    // entry, and Put skips it when writing.
    return bone ? PositionRotationData{bone->localPosition(), bone->localRotation()}
                : PositionRotationData{};
  }
  static void Put(const sv::Ref<sv::Transform>& bone, const PositionRotationData& data) {
    if (!bone) return;
    bone->SetLocalPosition(data.pos);
    bone->SetLocalRotation(data.rot);
  }
};

}  // namespace soccer
