#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Button;
}

namespace axe {

class LSCanvas;

// A level button of the level selection: it loads the level its caption names.
class LevelNumber : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LevelNumber";
  sv::Ref<LSCanvas> selection;
  void Start() override;
  // Binds the button to the level of its caption; a caption that names no level binds nothing.
  void LevelLoadFunction();
};

}  // namespace axe
