/*
 * Steps the registered players and hands event calls to components by method name. Remove blanks
 * an entry; Animate skips blanks and sweeps them out once its walk is over, so positions hold
 * still while players advance. Warnings about calls without a receiver pass through a set of keys
 * that keeps them from repeating.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/AnimationPlayer.h"
#include "platform/log/Debug.h"

namespace sv {

const SystemCatalogue::Registration<AnimationSystem> kRegistrationAnimationSystem;

void AnimationSystem::Add(AnimationPlayer& player) {
  // A second entry would advance the player twice a frame.
  if (std::find(players_.begin(), players_.end(), &player) == players_.end()) {
    players_.push_back(&player);
  }
}

void AnimationSystem::Remove(AnimationPlayer& player) {
  // Cleared in place: Remove may come while Animate walks the list.
  std::replace(players_.begin(), players_.end(), Ref<AnimationPlayer>(&player),
               Ref<AnimationPlayer>());
}

void AnimationSystem::Animate(float deltaTime) {
  // Players enabled during this walk start next frame.
  const size_t count = players_.size();
  // Walked by index, since an Add during Advance may reallocate the list and break iterators.
  for (size_t i = 0; i < count; ++i) {
    if (AnimationPlayer* player = players_[i].get()) player->Advance(deltaTime);
  }
  std::erase_if(players_, [](const Ref<AnimationPlayer>& p) { return !p; });
}

void AnimationSystem::Deliver(const std::vector<AnimationCall>& calls) {
  for (const AnimationCall& call : calls) {
    GameObject* target = call.target.get();
    if (!target) continue;
    // A receiver may add or remove components; the list is taken first.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components()) receivers.emplace_back(c.get());
    bool received = false;
    for (const Ref<Component>& c : receivers) {
      // The call stands left of `||` so that later components still get it after one has answered.
      if (c) received = c->CallMethod(call.method, call.argument) || received;
    }
    if (!received && FirstReport(target->name() + "." + call.method)) {
      Debug::LogWarning("Animation event '" + call.method + "' on '" + target->name() +
                        "' has no receiver; it is skipped");
    }
  }
}

bool AnimationSystem::FirstReport(const std::string& key) { return reported_.insert(key).second; }

}  // namespace sv
