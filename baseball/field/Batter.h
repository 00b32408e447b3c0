#pragma once
#include <array>
#include <string_view>

#include "baseball/field/Runner.h"
#include "baseball/foundation/common/EHandedness.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace baseball {

class Bat;

// The figure at the plate: stands in the box for his side with the bat in hand, swings with
// the high and low swing clips blended by the pitch's height, bunts, and once the ball is in
// play runs the bases as a Runner, dropping the bat a moment after he sets off (or when he
// walks off). Sits on a jointed figure whose Animation carries the baseball clips.
class Batter : public Runner {
 public:
  static constexpr std::string_view kClassName = "Batter";

  // One per batting side: entry 0 right-handed, entry 1 left-handed.
  struct BatterData {
    sv::Ref<Bat> bat;
    sv::Ref<sv::Transform> batPivot;
  };
  std::array<BatterData, 2> batters;
  sv::Ref<sv::GameObject> batModel;
  // The figure's body and cap, mirrored for a left-handed batter, and its number plates.
  sv::Ref<sv::Transform> body, cap;
  std::array<sv::Ref<sv::Transform>, 2> numberPlates;
  // How the bat sits on the hand's pivot, for the figure's rig.
  sv::Vector3 batInHandPosition{0.029f, -1.1f, -0.98f};
  sv::Vector3 batInHandEuler{25.76f, -14.98f, -1.13f};
  // Where the swing aims, in zone units; the centre when the pitch is outside the zone.
  sv::Vector2 aim{2, 2};

  void Update() override;

  // The side he bats from. A switch hitter bats from the side away from the pitcher's
  // throwing hand: left against a right-hander, right against a left-hander; he then stands,
  // swings and is mirrored as a batter of that side.
  void SetHandedness(EHandedness hand, EHandedness pitcherThrows = EHandedness::Right);
  using Runner::InitPosition;
  // The runner's placement; on home plate (base 0) in the batter's box for his side.
  void InitPosition(int baseIndex) override;
  void TakeBat();
  void DropBat();
  void StartSwing();
  void StartBunt();
  // The bat's material (the side's bat of the team at bat).
  void SetBat(const sv::MaterialPtr& material);
  // Drops the bat this many seconds from now (when he starts to run).
  void DropBatAfter(float seconds);

  Bat* bat() const { return bat_.get(); }
  EHandedness Handedness() const { return handedness_; }
  // The side he stands on: Right or Left, a switch hitter's resolved.
  EHandedness BattingSide() const { return side_; }
  float fUpWeight() const { return fUpWeight_; }

 private:
  void Mirror();
  void UpdateBatDrop();
  void UpdateStance();

  sv::Ref<Bat> bat_;
  EHandedness handedness_ = EHandedness::Right;
  EHandedness side_ = EHandedness::Right;
  float fUpWeight_ = 0.5f;
  float batDropTimer_ = 0.0f;
  float fIdeaTime_ = -1.0f;
};

}  // namespace baseball
