#pragma once
#include "platform/tween/TweenApi.h"

namespace sv {

// A handle to a running tween (see Tweens for making one).
class Tween : public TweenApi<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenApi(id) {}
};

}  // namespace sv
