#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace archery {

// A target: struck by an arrow it counts once (it is then retagged "Ground"), is knocked off
// its stand and is gone 2 s later; a fruit on a person's head only vanishes.
class targetHit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "targetHit";
  static constexpr float kReactDelay = 0.1f;
  static constexpr float kRemoveDelay = 2;

  void OnCollisionEnter(const sv::Collision& collision) override;
  void React();
  void DestroySelf();
  const sv::MethodTable& Methods() const override;

 private:
  sv::Ref<sv::GameObject> arrow_;
};

}  // namespace archery
