#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// Offers a way out of the row sort: `next` shows 25 s into the scene and leads home.
class SorterManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SorterManager";
  static constexpr float kOfferDelay = 25.0f;

  sv::Ref<sv::GameObject> next;

  void Start() override;
  void on();
  void NextScene();

  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
