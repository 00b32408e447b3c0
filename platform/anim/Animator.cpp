/*
 * Runs a clock for each controller layer and turns it into clip weights. MoveOn advances the
 * playing state, then either looks for a transition to begin or carries on the one under way;
 * Weigh reads the same runs to fill the mixer, and Posed raises the passes that follow. A run sits
 * at the same index as its layer in the controller, and a state of -1 leaves the layer idle.
 * Parameters are stored as floats whatever their type and are found by the hash of their name.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/ClipTimeline.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace sv {

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs, so ids may be kept in static fields.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  parameters_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    parameters_.push_back({StringToHash(p.name), p.type, p.defaultValue});
  }
  for (const AnimatorLayer& layer : controller_->layers()) {
    // FindState gives -1 when the layer has no such state, and the layer then stays idle until
    // Play gives it one.
    layers_.push_back({layer.FindState(layer.defaultState)});
  }
}

// Searches by hash alone, so of two names with the same hash the first added answers for both.
// Without a controller the miss is silent.
int Animator::FindParameter(int id, std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].id == id) return static_cast<int>(i);
  }
  if (controller_) {
    std::string label = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
    ReportOnce("parameter " + label, "Animator on '" + gameObject()->name() + "': parameter " +
                                         label + " does not exist");
  }
  return -1;
}

void Animator::Set(int id, std::string_view name, float value) {
  int i = FindParameter(id, name);
  if (i < 0) return;
  Parameter& p = parameters_[i];
  // Int parameters are rounded when written: SetFloat with 2.6 stores 3, so an exact Equals test
  // can succeed.
  p.value = p.type == AnimatorParameterType::Int ? std::round(value) : value;
}

float Animator::Get(int id, std::string_view name) const {
  int i = FindParameter(id, name);
  return i < 0 ? 0 : parameters_[i].value;
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  if (!controller_) return;
  const auto& defs = controller_->layers();
  int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
  for (int i = first; i <= last && i < layerCount(); ++i) {
    const int state = defs[i].FindState(stateName);
    if (state < 0) continue;
    Run& run = layers_[i];
    // A state that is being blended out does not count as the same, so playing it again without a
    // time restarts it. On a settled state such a call lets the clock run on.
    const bool same = run.state == state && run.next < 0;
    const float length = defs[i].states[state].duration();
    if (normalizedTime) run.time = *normalizedTime * length;
    else if (!same) run.time = 0;
    run.fresh = !same || normalizedTime.has_value();
    run.state = state;
    run.next = -1;
    return;
  }
  ReportOnce("state " + std::string(stateName),
             "Animator on '" + gameObject()->name() + "' has no state '" +
                 std::string(stateName) + "'; Play is skipped");
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  if (state < 0) return {};
  const AnimatorState& s = controller_->layers()[layer].states[state];
  const float length = s.duration();
  return {s.name, StringToHash(s.name), length > 0 ? time / length : 0, length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, layers_[layer].state, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return Info(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].next >= 0;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  goals_[static_cast<int>(goal)].position = position;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[static_cast<int>(goal)].weight = Mathf::Clamp01(weight);
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return goals_[static_cast<int>(goal)].position;
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return goals_[static_cast<int>(goal)].weight;
}

// The state's loop flag overrules the clip: without it even a looping clip is held at its end, and
// with it a clip that is not ping-pong repeats from the start.
WrapMode Animator::WrapOf(const AnimatorState& state) const {
  if (!state.loop) return WrapMode::ClampForever;
  return state.clip && state.clip->wrapMode() == WrapMode::PingPong ? WrapMode::PingPong
                                                                     : WrapMode::Loop;
}

void Animator::AdvanceState(const AnimatorState& state, float& time, bool& fresh,
                            float deltaTime, std::vector<AnimationCall>& calls) const {
  const float from = time;
  time += deltaTime * state.speed;
  // `fresh` lets the first step include events exactly at its starting time; it is cleared
  // afterwards so that later steps do not treat their start as new.
  if (state.clip) GatherEvents(*state.clip, WrapOf(state), from, time, fresh, calls);
  fresh = false;
}

bool Animator::Holds(const AnimatorTransition& t, float from, float to, bool loop) const {
  if (t.exitTime) {
    // A looping state passes its exit time once per loop; a held one stays past it.
    const float e = *t.exitTime;
    // With exit time 0.75, a loop stepping from 1.7 to 1.8 passes, as the floor goes from 0 to 1,
    // while 1.8 to 1.9 does not. The last test catches exit time 0 on the first step, where the
    // floor may not change.
    const bool passed = loop ? std::floor(to - e) > std::floor(from - e) || (from == 0 && e == 0)
                             : to >= e;
    if (!passed) return false;
  }
  for (const AnimatorCondition& c : t.conditions) {
    const int i = FindParameter(StringToHash(c.parameter), c.parameter);
    // An unknown parameter fails the transition, which lets Begin use the index without checking
    // it.
    if (i < 0) return false;
    const float v = parameters_[i].value;
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If: ok = v != 0; break;
      case AnimatorCondition::Mode::IfNot: ok = v == 0; break;
      case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
      case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
      case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
      case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::TryTransitions(int layer, float from, float to) {
  const AnimatorLayer& def = controller_->layers()[layer];
  const Run& run = layers_[layer];
  const AnimatorState& current = def.states[run.state];
  // Transitions from any state come first; they never restart the state they lead to.
  for (bool any : {true, false}) {
    for (const AnimatorTransition& t : def.transitions) {
      if (t.from.empty() != any) continue;
      if (any ? t.to == current.name : t.from != current.name) continue;
      if (Holds(t, from, to, current.loop)) {
        // Within each group the first transition that holds wins, so the order they were added in
        // is their priority.
        Begin(layer, t);
        return;
      }
    }
  }
}

void Animator::Begin(int layer, const AnimatorTransition& t) {
  const AnimatorLayer& def = controller_->layers()[layer];
  const int to = def.FindState(t.to);
  // Checked before the triggers are cleared, so a transition that cannot be made does not use them
  // up.
  if (to < 0) {
    ReportOnce("state " + t.to, "Animator on '" + gameObject()->name() +
                                    "': a transition leads to the missing state '" + t.to + "'");
    return;
  }
  // The triggers the transition tested are used up by taking it.
  for (const AnimatorCondition& c : t.conditions) {
    const int i = FindParameter(StringToHash(c.parameter), c.parameter);
    if (parameters_[i].type == AnimatorParameterType::Trigger) parameters_[i].value = 0;
  }
  Run& run = layers_[layer];
  // An offset of 0.25 into a 2 second state starts it at 0.5 seconds.
  const float start = t.offset * def.states[to].duration();
  if (t.duration <= 0) {
    run = {to, start, true};
    return;
  }
  run.next = to;
  run.nextTime = start;
  run.nextFresh = true;
  run.elapsed = 0;
  run.duration = t.duration;
}

void Animator::MoveOn(float deltaTime, std::vector<AnimationCall>& calls) {
  if (!controller_) return;
  const float dt = deltaTime * speed;
  for (int i = 0; i < layerCount(); ++i) {
    Run& run = layers_[i];
    if (run.state < 0) continue;
    const auto& states = controller_->layers()[i].states;
    const AnimatorState& current = states[run.state];
    // Taken before AdvanceState moves the clock, since exit times are judged by the stretch
    // between the two readings.
    const float from = Info(i, run.state, run.time).normalizedTime;
    AdvanceState(current, run.time, run.fresh, dt, calls);
    if (run.next < 0) {
      // Transitions are looked for only while none is under way, so a blend goes on to its end
      // unless Play or a new controller cuts it short.
      TryTransitions(i, from, Info(i, run.state, run.time).normalizedTime);
      continue;
    }
    AdvanceState(states[run.next], run.nextTime, run.nextFresh, dt, calls);
    // Counted in scaled time, so a `speed` of 0 freezes the blend as well as the clips.
    run.elapsed += dt;
    // The new state keeps the time it gained during the blend, and its starting events are not due
    // again.
    if (run.elapsed >= run.duration) run = {run.next, run.nextTime, false};
  }
}

void Animator::Weigh(PoseMixer& mixer) const {
  if (!controller_) return;
  for (int i = 0; i < layerCount(); ++i) {
    const Run& run = layers_[i];
    if (run.state < 0) continue;
    const AnimatorLayer& def = controller_->layers()[i];
    // The base layer counts in full whatever weight the controller gives it.
    const float weight = i == 0 ? 1 : def.weight;
    // Begin stores only durations above zero, so the divisor is never 0. At 0.025 of 0.1 seconds
    // the shares are 0.75 and 0.25.
    const float blend = run.next < 0 ? 0 : Mathf::Clamp01(run.elapsed / run.duration);
    auto add = [&](int state, float time, float share) {
      const AnimatorState& s = def.states[state];
      if (!s.clip) return;
      mixer.Add(s.clip, ClipTimeline(s.clip->length(), WrapOf(s)).Local(time), weight * share, i);
    };
    add(run.state, run.time, 1 - blend);
    if (run.next >= 0) add(run.next, run.nextTime, blend);
  }
}

void Animator::Posed() {
  onAnimatorMove.Raise();
  // The layer count is read again on each round, so the loop keeps to the current layers if a
  // handler swaps the controller.
  for (int i = 0; i < layerCount(); ++i) onAnimatorIK.Raise(i);
}

}  // namespace sv
