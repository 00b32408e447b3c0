#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {
class Collider;
class Rigidbody;
class Transform;
}  // namespace sv

namespace axe {

class ButtonCanvas;
class GameControlleraxe;

// A thrown axe: it spins and flies straight ahead, shrinking from the hand's size, until its
// blade meets something. It sticks in a board, shatters a target group (10 points), fails the
// level on a danger object, wears the boss down, or falls off a wall. Once the level is won or
// lost it meets nothing any more, and an axe that meets nothing is gone after a while.
class AxeController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AxeController";
  static constexpr float kFlightSeconds = 4;
  static constexpr float kPieceSeconds = 5;
  static constexpr float kDropSeconds = 3;
  static constexpr float kColliderOffDelay = 0.05f;
  static constexpr int kTargetScore = 10;

  float moveSpeed = 5;
  float rotSpeed = 5;
  float scaleSpeed = 7;
  float targetOffset = 1;
  float bossOffset = 3;
  sv::Vector2 shatterUpForce{400, 500};
  sv::Vector2 shatterFrontForce{200, 300};
  sv::Vector2 explosionForce{200, 250};
  sv::Vector2 torque{30, 70};
  float explosionRadius = 50;
  // The colours shattered pieces take: burnt wood, and the scorched danger object.
  sv::Color postHitTex{0.35f, 0.25f, 0.18f};
  sv::Color postHitDangerTex{0.15f, 0.15f, 0.15f};
  sv::Ref<sv::Rigidbody> rb;
  bool hit = false;
  sv::Ref<GameControlleraxe> gc;
  sv::Ref<ButtonCanvas> bc;
  sv::Template woodParticles;
  sv::Template wallParticles;
  sv::Template targetParticles;
  sv::Template bossParticle;
  sv::Vector3 clickPosition;

  void Start() override;
  void Update() override;

  // The blade touched `other`.
  void Touched(sv::GameObject& other);
  // The blade struck a wall: the axe drops and goes.
  void HitWall(const sv::Transform& blade);
  void ColliderOff(sv::Collider& collider);
  const sv::MethodTable& Methods() const override;

 private:
  void Stick(float z, float offset);
  void HitWood(sv::GameObject& board);
  void HitTarget(sv::GameObject& piece, bool danger);
  void HitBoss(sv::GameObject& piece);
  void Shatter(sv::Transform& group, bool recolour);
  void DisableBlade();
  void Effect(const sv::Template& effect, const sv::Vector3& at) const;
  sv::Vector3 Tip() const;
  sv::Transform* Blade() const;
  void SwitchOff();
  static void StopMotion(sv::Transform* from);

  float flying_ = 0;
  sv::Ref<sv::Collider> switchingOff_;
};

}  // namespace axe
