#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A slot of a row: the first ball to touch it while it is free snaps into it and stays there
// until it is dragged out again.
class Placeholders : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Placeholders";
  // The tag of a ball's catching collider (its first child).
  static constexpr const char* kCatcherTag = "Ball";

  bool isVisited = false;  // a ball sits in the slot

  void OnTriggerEnter(sv::Collider& other) override;
  void OnTriggerStay(sv::Collider& other) override;
  void OnTriggerExit(sv::Collider& other) override;

 private:
  // The ball the slot holds: only that ball leaving frees it, not another passing over.
  sv::Ref<sv::GameObject> held;
};

}  // namespace hub
