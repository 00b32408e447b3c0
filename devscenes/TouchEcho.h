#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace devscenes {

// Makes a touch of its own in code from the finger on the screen (finger 9, the same place
// and phase) through the bowling game's touch maker, puts it in the game's slot for a made-up
// touch and writes its fields on the screen.
class TouchEcho : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TouchEcho";
  static constexpr int kFinger = 9;

  sv::Ref<sv::Text> label;

  void Update() override;
  // Builds the scene again, so its exploding pin blows apart once more.
  void Again();
  const sv::MethodTable& Methods() const override;
};

}  // namespace devscenes
