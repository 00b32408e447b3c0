#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
}

namespace tennis {

// The tournament cups, one per tournament title, used in turn: only the cup of the stored
// tournament number shows.
class Cup : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Cup";

  std::vector<sv::Ref<sv::GameObject>> cups;

  void Awake() override;
};

}  // namespace tennis
