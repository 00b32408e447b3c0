#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace soccer {

// A bone's place relative to its parent.
struct PositionRotationData {
  sv::Vector3 pos;
  sv::Quaternion rot;
};

// One frame of an arm: its three bones from the shoulder out.
struct BoneData {
  PositionRotationData bone1, bone2, bone3;
};

}  // namespace soccer
