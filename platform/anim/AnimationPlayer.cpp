/*
 * Runs the frame shared by the clip players: the derived class moves its time on and weighs its
 * clips, the mixer writes the pose, and the gathered calls go out last. Enabling adds the player
 * to the AnimationSystem and disabling removes it.
 */
#include "platform/anim/AnimationPlayer.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipTimeline.h"
#include "platform/core/Application.h"
#include "platform/log/Debug.h"

namespace sv {

void AnimationPlayer::OnEnable() { Application::Current()->System<AnimationSystem>().Add(*this); }

void AnimationPlayer::OnDisable() {
  // A component can be disabled when the application or the system is already gone, so both are
  // checked.
  if (auto* app = Application::Current()) {
    if (auto* system = app->FindSystem<AnimationSystem>()) system->Remove(*this);
  }
}

void AnimationPlayer::Advance(float deltaTime) {
  std::vector<AnimationCall> calls;
  MoveOn(deltaTime, calls);
  Pose(calls);
}

void AnimationPlayer::Pose(std::vector<AnimationCall>& calls) {
  mixer_.Begin();
  Weigh(mixer_);
  mixer_.Apply(*transform(), rootMotion(), calls);
  // Runs before delivery, so game code reached by the calls finds finished clips already stopped.
  Posed();
  Application::Current()->System<AnimationSystem>().Deliver(calls);
}

void AnimationPlayer::ReportOnce(const std::string& key, const std::string& text) const {
  auto& system = Application::Current()->System<AnimationSystem>();
  // The key uses the object's name, so objects of one class that share a name also share one
  // report.
  if (system.FirstReport(ClassName() + "." + gameObject()->name() + "." + key)) {
    Debug::LogWarning(text);
  }
}

void AnimationPlayer::GatherEvents(const AnimationClip& clip, WrapMode mode, float from,
                                   float to, bool includeStart,
                                   std::vector<AnimationCall>& calls) const {
  if (clip.events().empty() || (from == to && !includeStart)) return;
  ClipTimeline timeline(clip.length(), mode);
  std::vector<std::pair<float, const AnimationEvent*>> due;
  std::vector<float> passes;
  for (const AnimationEvent& e : clip.events()) {
    passes.clear();
    // One step may pass the same event more than once in a looping clip, and each pass becomes its
    // own call.
    timeline.Passes(e.time, from, to, includeStart, passes);
    for (float at : passes) due.emplace_back(at, &e);
  }
  // In the order the running time reaches them, whichever way the clip plays.
  const bool forward = to >= from;
  // The stable sort keeps events due at the same moment in the clip's order. Going from 2 back to
  // 1, a pass at 1.8 comes before one at 1.2.
  std::stable_sort(due.begin(), due.end(), [forward](const auto& a, const auto& b) {
    return forward ? a.first < b.first : a.first > b.first;
  });
  for (const auto& [at, e] : due) calls.push_back({gameObject(), e->functionName, e->methodArg()});
}

}  // namespace sv
