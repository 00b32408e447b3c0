#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Event.h"

namespace sv {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Runs an AnimatorController on its object: parameters set by game code (by name or by the id
// StringToHash gives) drive the transitions between states, whose clips blend into the pose.
// Without a controller every call does nothing and every query reads empty. A parameter or
// state the controller lacks is logged once and the call skipped.
class Animator final : public AnimationPlayer {
 public:
  static constexpr std::string_view kClassName = "Animator";
  static int StringToHash(std::string_view name);

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
    return controller_;
  }
  // Swapping in another controller starts it afresh: parameters at their defaults, each layer
  // at the start of its default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetTrigger(std::string_view name) { Set(Id(name), name, 1); }
  void SetTrigger(int id) { Set(id, {}, 1); }
  void SetBool(std::string_view name, bool value) { Set(Id(name), name, value ? 1.0f : 0.0f); }
  void SetBool(int id, bool value) { Set(id, {}, value ? 1.0f : 0.0f); }
  void SetInteger(std::string_view name, int value) { Set(Id(name), name, float(value)); }
  void SetInteger(int id, int value) { Set(id, {}, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value) { Set(Id(name), name, value); }
  void SetFloat(int id, float value) { Set(id, {}, value); }
  bool GetBool(std::string_view name) const { return Get(Id(name), name) != 0; }
  bool GetBool(int id) const { return Get(id, {}) != 0; }
  float GetFloat(std::string_view name) const { return Get(Id(name), name); }
  float GetFloat(int id) const { return Get(id, {}); }

  // Jumps to a state now, ending any transition: in `layer` (the first layer that has it when
  // -1), at `normalizedTime` (or from its start, unless it is the state playing already).
  void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = {});

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  float speed = 1;
  // Whether the clips may move and turn this object itself (curves with the empty path); when
  // off, game code places it and only the parts below it are animated.
  bool applyRootMotion = false;

  // Goals for a figure's hands and feet: set by game code on the IK pass, read back by the
  // figure that reaches for them.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;

  // Raised on every pass after the pose is written: the move pass once, then the IK pass once
  // per layer with its index.
  Event<> onAnimatorMove;
  Event<int> onAnimatorIK;

 protected:
  void MoveOn(float deltaTime, std::vector<AnimationCall>& calls) override;
  void Weigh(PoseMixer& mixer) const override;
  void Posed() override;
  bool rootMotion() const override { return applyRootMotion; }

 private:
  struct Parameter {
    int id;
    AnimatorParameterType type;
    float value;
  };
  struct Run {
    int state = -1;
    float time = 0;
    bool fresh = true;
    int next = -1;
    float nextTime = 0;
    bool nextFresh = true;
    float elapsed = 0;
    float duration = 0;
  };
  struct Goal {
    Vector3 position;
    float weight = 0;
  };

  static int Id(std::string_view name) { return StringToHash(name); }
  // The parameter's index, or -1 (logged once) when the controller has none of that id.
  int FindParameter(int id, std::string_view name) const;
  void Set(int id, std::string_view name, float value);
  float Get(int id, std::string_view name) const;
  bool Holds(const AnimatorTransition& t, float from, float to, bool loop) const;
  void TryTransitions(int layer, float from, float to);
  void Begin(int layer, const AnimatorTransition& t);
  void AdvanceState(const AnimatorState& state, float& time, bool& fresh, float deltaTime,
                    std::vector<AnimationCall>& calls) const;
  AnimatorStateInfo Info(int layer, int state, float time) const;
  WrapMode WrapOf(const AnimatorState& state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::vector<Run> layers_;
  std::array<Goal, 4> goals_{};
};

}  // namespace sv
