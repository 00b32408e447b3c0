/*
 * Builds a state machine as plain data through chained calls. States and transitions go into a
 * layer, which is made on first use, and are linked by name; names are not checked here, so a
 * transition may be added before the states it joins. The references handed back for layers,
 * states and transitions point into vectors, so adding another item to the same vector can leave
 * an earlier reference dangling.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace sv {
namespace {

// Conditions add up and must all hold: Greater 1 and Less 3 on one parameter accept the values
// between them.
AnimatorTransition& Test(AnimatorTransition& t, AnimatorCondition::Mode mode, std::string p,
                         float threshold) {
  t.conditions.push_back({mode, std::move(p), threshold});
  return t;
}

}  // namespace

AnimatorTransition& AnimatorTransition::If(std::string p) {
  return Test(*this, AnimatorCondition::Mode::If, std::move(p), 0);
}
AnimatorTransition& AnimatorTransition::IfNot(std::string p) {
  return Test(*this, AnimatorCondition::Mode::IfNot, std::move(p), 0);
}
AnimatorTransition& AnimatorTransition::Greater(std::string p, float threshold) {
  return Test(*this, AnimatorCondition::Mode::Greater, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::Less(std::string p, float threshold) {
  return Test(*this, AnimatorCondition::Mode::Less, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::Equals(std::string p, float threshold) {
  return Test(*this, AnimatorCondition::Mode::Equals, std::move(p), threshold);
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string p, float threshold) {
  return Test(*this, AnimatorCondition::Mode::NotEqual, std::move(p), threshold);
}
// Zero or less makes the Animator switch without a blend.
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = seconds;
  return *this;
}
// A share of the state's length: 0.9 of a 2 second state is 1.8 seconds.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
  offset = normalizedTime;
  return *this;
}

// Of several states with the same name the first is found.
int AnimatorLayer::FindState(std::string_view name) const {
  auto it = std::find_if(states.begin(), states.end(),
                         [&](const AnimatorState& s) { return s.name == name; });
  return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorController& AnimatorController::AddParameter(std::string name,
                                                     AnimatorParameterType type,
                                                     float defaultValue) {
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorLayer& AnimatorController::Layer(int index) {
  // Fills any gap: asking an empty controller for index 2 makes "Base Layer", "Layer 1" and "Layer
  // 2". The index must not be negative.
  while (static_cast<int>(layers_.size()) <= index) {
    AnimatorLayer layer;
    layer.name = layers_.empty() ? "Base Layer" : "Layer " + std::to_string(layers_.size());
    layers_.push_back(std::move(layer));
  }
  return layers_[index];
}

AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip,
                                            int layer) {
  // Worked out before `clip` is moved into the state below.
  const bool loop = clip && (clip->wrapMode() == WrapMode::Loop ||
                             clip->wrapMode() == WrapMode::PingPong);
  // The length of 0 has no effect while the state has a clip, since duration() then takes the
  // clip's.
  AnimatorState& state = AddState(std::move(name), 0, loop, layer);
  state.clip = std::move(clip);
  return state;
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop,
                                            int layer) {
  AnimatorLayer& l = Layer(layer);
  // The name is copied here before the next line moves it away.
  if (l.defaultState.empty()) l.defaultState = name;
  l.states.push_back({std::move(name), nullptr, length, 1, loop});
  return l.states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to,
                                                      int layer) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  AnimatorLayer& l = Layer(layer);
  l.transitions.push_back(std::move(t));
  return l.transitions.back();
}

}  // namespace sv
