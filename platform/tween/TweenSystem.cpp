/*
 * Keeps tween cores in reusable slots and steps the top-level ones once per Animate. Add pairs a
 * slot with a fresh serial, Find checks both, and order_ fixes the stepping order. A core killed
 * during a pass stays in its slot until Sweep runs after the visit, so the visit can go on past
 * it.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenCore.h"

namespace sv {

const SystemCatalogue::Registration<TweenSystem> kRegistrationTweenSystem;
namespace {
// Starting at 1 keeps a default TweenId, whose serial is 0, from matching a live tween.
uint64_t nextSerial = 1;
}

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
  Application* app = Application::Current();
  return app ? &app->System<TweenSystem>() : nullptr;
}

TweenId TweenSystem::Add(std::unique_ptr<TweenCore> core) {
  uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  const TweenId id{slot, nextSerial++};
  core->self = id;
  slots_[slot] = {std::move(core), id.serial};
  order_.push_back(slot);
  return id;
}

TweenCore* TweenSystem::Find(TweenId id) const {
  if (id.slot >= slots_.size() || slots_[id.slot].serial != id.serial) return nullptr;
  return slots_[id.slot].core.get();
}

void TweenSystem::ForEachTopLevel(const std::function<void(TweenCore&)>& visit) {
  // By index and up to the count at the start: a visit may add tweens (they wait a frame).
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenCore* core = slots_[order_[i]].core.get();
    if (core && !core->owner && !core->killed()) visit(*core);
  }
}

int TweenSystem::liveCount() const {
  return static_cast<int>(std::count_if(order_.begin(), order_.end(), [&](uint32_t slot) {
    const TweenCore* core = slots_[slot].core.get();
    return core && !core->owner && !core->killed();
  }));
}

void TweenSystem::Animate(float deltaTime) {
  const double unscaled = Time::unscaledDeltaTime();
  ForEachTopLevel([&](TweenCore& core) { core.Advance(core.unscaled ? unscaled : deltaTime); });
  Sweep();
}

void TweenSystem::SceneUnloading() {
  ForEachTopLevel([](TweenCore& core) {
    // Drop rather than Kill, so no onKill runs while the scene goes away.
    if (!core.hasTarget) core.Drop();
  });
  Sweep();
}

void TweenSystem::Sweep() {
  std::erase_if(order_, [&](uint32_t slot) {
    TweenCore* core = slots_[slot].core.get();
    // A nested core leaves order_ but keeps its slot, so Find still reaches it until Free takes it
    // along with its sequence.
    if (!core || core->owner) return true;  // freed with its sequence, or driven by one
    if (!core->killed()) return false;
    Free(*core);
    return true;
  });
}

void TweenSystem::Free(TweenCore& core) {
  core.ForEachChild([&](TweenCore& child) { Free(child); });
  // Read first, because emptying the slot destroys `core`.
  const uint32_t slot = core.self.slot;
  slots_[slot] = {};
  free_.push_back(slot);
}

}  // namespace sv
