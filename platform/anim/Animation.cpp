/*
 * Keeps one state per named clip and changes times, weights and enabled flags on request; the pose
 * is written later. On each advance the base class calls MoveOn to move times and fades and gather
 * events, then Weigh to hand the enabled clips to the mixer, then Posed to stop finished clips and
 * start queued ones. Public calls look names up through Find, which reports unknown ones, while
 * GetState stays silent.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/anim/ClipTimeline.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace sv {

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (name.empty()) name = clip->name();
  // Replacing a clip destroys its old state, so pointers taken from GetState for that name end
  // here. States of other names stay put when the list grows, since each is held by its own
  // unique_ptr.
  RemoveClip(name);
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
  return *states_.back();
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
  auto it = std::find_if(states_.begin(), states_.end(),
                         [&](const auto& s) { return s->name() == name; });
  return it == states_.end() ? nullptr : it->get();
}

AnimationState* Animation::Find(std::string_view name) const {
  AnimationState* state = GetState(name);
  if (!state) {
    ReportOnce(std::string(name), "Animation on '" + gameObject()->name() + "' has no clip '" +
                                      std::string(name) + "'; the call is skipped");
  }
  return state;
}

void Animation::StopOthers(const AnimationState& kept, PlayMode mode, float fadeLength) {
  for (auto& s : states_) {
    if (s.get() == &kept || !s->enabled) continue;
    if (mode == PlayMode::StopSameLayer && s->layer != kept.layer) continue;
    // Clips fading out stay enabled and keep moving until their weight reaches 0; without a fade
    // they stop at once.
    if (fadeLength > 0) s->FadeTo(0, fadeLength, true);
    else s->Stop();
  }
}

bool Animation::Play(PlayMode mode) { return Play(defaultClip, mode); }

bool Animation::Play(std::string_view name, PlayMode mode) {
  AnimationState* state = Find(name);
  if (!state) return false;
  state->Start();
  state->weight = 1;
  // Ends any fade still running, which would otherwise pull the weight away from 1 in the next
  // MoveOn.
  state->fading_ = false;
  StopOthers(*state, mode, 0);
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  if (fadeLength <= 0) {
    Play(name, mode);
    return;
  }
  AnimationState* state = Find(name);
  if (!state) return;
  state->Start();
  state->FadeTo(1, fadeLength, false);
  StopOthers(*state, mode, fadeLength);
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
  AnimationState* state = Find(name);
  if (!state) return;
  state->Start();
  if (fadeLength > 0) {
    // The clip is not told to stop after the fade, so blending to 0 leaves it running without
    // weight.
    state->FadeTo(targetWeight, fadeLength, false);
  } else {
    state->weight = targetWeight;
    state->fading_ = false;
  }
}

void Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
  Enqueue(name, 0, queue, mode);
}

void Animation::Enqueue(std::string_view name, float fadeLength, QueueMode queue,
                        PlayMode mode) {
  // Checked before queuing, so an unknown name is reported now and never holds a place in the
  // queue.
  if (!Find(name)) return;
  if (queue == QueueMode::PlayNow) {
    CrossFade(name, fadeLength, mode);
    return;
  }
  queue_.push_back({std::string(name), fadeLength, mode});
  // Tried at once, because with nothing playing there is nothing to wait for.
  StartQueued();
}

bool Animation::AllEndWithin(float seconds) const {
  // Disabled clips don't count, so the test holds when nothing plays. With a fade of 0.3, each
  // enabled clip must have at most 0.3 seconds left.
  return std::all_of(states_.begin(), states_.end(), [&](const auto& s) {
    return !s->enabled || s->Remaining() <= seconds;
  });
}

void Animation::StartQueued() {
  // The front waits for the clips playing now; the one behind it then waits for the front.
  while (!queue_.empty() && AllEndWithin(queue_.front().fadeLength)) {
    // Copied out because the pop destroys the front entry.
    Queued next = queue_.front();
    queue_.pop_front();
    // A clip queued behind itself plays again from its start.
    if (AnimationState* state = GetState(next.name); state && state->enabled) state->Stop();
    CrossFade(next.name, next.fadeLength, next.mode);
  }
}

void Animation::Stop() {
  // Without this the queue would start its next clip as soon as the others stopped. Stopping a
  // single clip by name leaves the queue alone.
  queue_.clear();
  for (auto& s : states_) s->Stop();
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = Find(name)) state->Stop();
}

void Animation::Rewind() {
  for (auto& s : states_) s->time = 0;
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* state = Find(name)) state->time = 0;
}

void Animation::Sample() {
  std::vector<AnimationCall> calls;
  // Events are not gathered, as MoveOn doesn't run, but Pose still delivers the calls of float
  // curves, stops clips marked finished and may start queued ones.
  Pose(calls);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  AnimationState* state = GetState(name);
  return state && state->enabled;
}

void Animation::OnEnable() {
  AnimationPlayer::OnEnable();
  if (playAutomatically && GetState(defaultClip)) {
    // Start keeps the time of a clip that is already playing, so the stop makes it begin from its
    // start.
    GetState(defaultClip)->Stop();
    Play();
  }
}

void Animation::MoveOn(float deltaTime, std::vector<AnimationCall>& calls) {
  for (auto& s : states_) {
    if (!s->enabled) continue;
    const float from = s->time;
    s->time += deltaTime * s->speed;
    if (s->fading_) {
      // MoveTowards lands exactly on the target, which makes the equality test below sound. At a
      // rate of 2 per second, a step of 0.1 takes a weight from 1 to 0.8.
      s->weight = Mathf::MoveTowards(s->weight, s->fadeTarget_, s->fadeRate_ * deltaTime);
      if (s->weight == s->fadeTarget_) {
        s->fading_ = false;
        s->finished_ = s->stopWhenFaded_ && s->weight == 0;
      }
    }
    const WrapMode mode = s->effectiveWrapMode();
    // Uses the running time, which is not wrapped, so that events are found across loops. A fresh
    // state also counts an event lying exactly at its starting time.
    GatherEvents(s->clip(), mode, from, s->time, s->fresh_, calls);
    s->fresh_ = false;
    // Only marked here; stopping now would keep Weigh from adding the clip's last pose.
    if (ClipTimeline(s->length(), mode).Finished(s->time)) s->finished_ = true;
  }
}

void Animation::Weigh(PoseMixer& mixer) const {
  for (const auto& s : states_) {
    if (!s->enabled) continue;
    // The running time is turned into a time within the clip only here, and the state's own time
    // stays untouched.
    const float local = ClipTimeline(s->length(), s->effectiveWrapMode()).Local(s->time);
    mixer.Add(s->sharedClip(), local, s->weight, s->layer);
  }
}

void Animation::Posed() {
  // A clip that ran out has shown its last pose this frame; now it stops.
  for (auto& s : states_) {
    if (s->finished_) s->Stop();
  }
  // Comes after the stops, so a queued clip sees the ended ones as gone. It first shows in the
  // next pose.
  StartQueued();
}

}  // namespace sv
