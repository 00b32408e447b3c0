#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace sv {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0;
};

// One test a transition makes of a parameter. If/IfNot read a bool or trigger.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::If;
  std::string parameter;
  float threshold = 0;
};

// A way from one state (or from any state, when `from` is empty) to another, taken when all
// its conditions hold and, if it has an exit time, once the state's normalised time passes it.
// Any triggers it tests are used up when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Seconds over which the two states blend.
  float duration = 0.1f;
  std::optional<float> exitTime;
  // Normalised time at which the destination state starts.
  float offset = 0;

  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Greater(std::string parameter, float threshold);
  AnimatorTransition& Less(std::string parameter, float threshold);
  AnimatorTransition& Equals(std::string parameter, float threshold);
  AnimatorTransition& NotEqual(std::string parameter, float threshold);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& ExitTime(float normalizedTime);
  AnimatorTransition& Offset(float normalizedTime);
};

// A state of a layer: it plays a clip, or only lasts a length (a state without motion whose
// time still runs, for timing and transitions).
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float length = 1;
  float speed = 1;
  bool loop = false;

  float duration() const { return clip ? clip->length() : length; }
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  // The state the layer starts in: its first state unless set.
  std::string defaultState;
  float weight = 1;

  int FindState(std::string_view name) const;
};

// A state machine that Animators run: parameters, layers of states and the transitions
// between them. It is shared (several animators may run one) and holds no run-time state.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {});

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }

  AnimatorController& AddParameter(std::string name, AnimatorParameterType type,
                                   float defaultValue = 0);
  // Adds a state to a layer (made as needed). A state's clip decides its length and, unless
  // `loop` is given, whether it loops (clips that loop or ping-pong).
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                          int layer = 0);
  AnimatorState& AddState(std::string name, float length, bool loop = false, int layer = 0);
  AnimatorTransition& AddTransition(std::string from, std::string to, int layer = 0);
  AnimatorLayer& Layer(int index);

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace sv
