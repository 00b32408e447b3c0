#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Vector3.h"

namespace sv {
class Camera;
class Rigidbody;
}  // namespace sv

namespace archery {

// An arrow in flight: it points along its path with the follow camera beside it, and its
// first scoring contact decides what it did: a target (counted, the arrow sticks), the ground
// or a person (one arrow used; a person falls and fails the level), or the cart (free). An
// arrow that has met nothing after its flight time is charged and frees the bow, so a miss
// into open sky never locks the bow.
class arrowScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "arrowScript";
  static constexpr int kPeopleLayer = 9;
  static constexpr float kFreeDelay = 2;
  static constexpr float kFlightSeconds = 5;
  static constexpr float kResetFov = 60;

  sv::Vector3 InitialVelo{35, 0, 0};
  float windSpeed = 0;
  bool isStuck = false;
  bool isCollisionOccured = false;
  sv::Ref<sv::Camera> arrowCam;
  sv::Ref<sv::Camera> mainCam;
  sv::Ref<sv::GameObject> gameManager;
  sv::Template HitPart;
  sv::Template BloodAnim;

  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const sv::Collision& collision) override;

  void shootArrow(float x, float y, float z);
  void setCam(sv::Camera* camera, bool active);
  void waitThree();
  const sv::MethodTable& Methods() const override;

 private:
  sv::Rigidbody* body() const;
  bool Playing() const;
  void HitTarget(sv::GameObject& target, const sv::Vector3& at);
  void HitGround(sv::GameObject& ground, const sv::Vector3& at);
  void HitCart();
  void FreeBow();
  float flying_ = 0;
};

}  // namespace archery
