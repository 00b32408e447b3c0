#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class RectTransform;
class Text;
}  // namespace sv

namespace arcade {

// A short message that slides in, stays a moment and removes itself.
class Arcade_MessageDialog : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_MessageDialog";
  static constexpr const char* kTemplate = "ArcadeMessageDialog";

  sv::Ref<sv::RectTransform> dialog;
  sv::Ref<sv::Text> message;

  void Start() override;
  void SetContent(const std::string& text);

  // The template: a dimmed screen with the message's panel below it, ready to slide up.
  static void RegisterTemplate();
};

}  // namespace arcade
