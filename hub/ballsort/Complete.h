#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A finish zone: a second after a ball's body reaches it, `complete` shows.
class Complete : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Complete";
  static constexpr float kDelay = 1.0f;

  sv::Ref<sv::GameObject> complete;

  void OnTriggerEnter(sv::Collider& other) override;
  void completecall();

  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
