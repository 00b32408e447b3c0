#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace sv {
class Animator;
class GameObject;
class Renderer;
class Rigidbody;
}  // namespace sv

namespace tennis {

// The ball of one point (tag "Ball"). A frozen ball hangs in the air while the player's finger
// is down. Its ground contacts end a point as a fire-ball hit or as out, or leave a bounce
// mark; the court volumes judge the rest.
class TennisBall : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TennisBall";
  static constexpr const char* kTag = "Ball";
  static constexpr const char* kGround = "Ground";

  sv::Ref<sv::Rigidbody> rb;
  sv::Template ballEffect;
  float offset = 0;
  sv::Ref<sv::GameObject> circle;  // the marker ring, dimmed while the ball is frozen
  sv::Ref<sv::GameObject> flames;
  sv::MaterialPtr flameMat;
  sv::Ref<sv::Renderer> look;  // what a fire ball recolours
  sv::Template brokenFloor;
  sv::Template wrongSideEffect;
  bool inactive = false;
  bool playerHit = false;

  void Flames();
  void Out();
  void SetLastHit(bool hit) { playerHit = hit; }
  bool GetLastHit() const { return playerHit; }
  bool fiery() const;
  bool frozen() const;
  void Freeze();
  // Frees a frozen ball and sends it off at `velocity`.
  void Launch(const sv::Vector3& velocity);
  // The ball leaves the point: it is marked inactive and goes `delay` seconds later (at the
  // end of this frame for none).
  void Retire(float delay = 0);

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const sv::Collision& collision) override;
  const sv::MethodTable& Methods() const override;

 private:
  void Leave(const sv::Template& mark, float depth);
  bool paused_ = false;
};

}  // namespace tennis
