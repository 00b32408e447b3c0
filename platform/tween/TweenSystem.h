#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/TweenId.h"

namespace sv {

class TweenCore;

// Owns every tween and advances the running ones in the animation phase: scaled tweens by the
// frame's scaled time, unscaled ones by real time. Tweens that end (or are killed, or whose
// target is gone) are freed after the pass.
class TweenSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Tweens;
  ~TweenSystem() override;

  // The running application's tween system; null without an application.
  static TweenSystem* Current();

  void Animate(float deltaTime) override;
  // Tweens without a target go with the scene: nothing else says what their callbacks reach.
  void SceneUnloading() override;

  TweenId Add(std::unique_ptr<TweenCore> core);
  // The tween, or null when it is gone.
  TweenCore* Find(TweenId id) const;
  // Every live tween not nested in a sequence, in the order made.
  void ForEachTopLevel(const std::function<void(TweenCore&)>& visit);
  int liveCount() const;

 private:
  struct Slot {
    std::unique_ptr<TweenCore> core;
    uint64_t serial = 0;
  };
  void Sweep();
  void Free(TweenCore& core);

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;  // slots of top-level tweens, oldest first
};

}  // namespace sv
