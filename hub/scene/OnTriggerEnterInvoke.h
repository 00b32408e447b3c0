#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/BoundEvent.h"

namespace hub {

// A zone that answers the ball: the scene's actions run when the object named "Ball" enters
// or leaves its trigger, and the zone's plane shows whether the ball is in.
class OnTriggerEnterInvoke : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "OnTriggerEnterInvoke";
  static constexpr const char* kBall = "Ball";
  // The plane's colour while the ball is out: a see-through red.
  static constexpr sv::Color kOutColor{1, 0, 0, 180.0f / 255};

  sv::Ref<sv::GameObject> Plane;
  sv::BoundEvent<> EnterInvoke;
  sv::BoundEvent<> ExitInvoke;
  sv::Color AreaColor = sv::Color::white();

  void OnTriggerEnter(sv::Collider& other) override;
  void OnTriggerExit(sv::Collider& other) override;

 private:
  void Paint(const sv::Color& color) const;
};

}  // namespace hub
