#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace sv

namespace archery {

// A button of the level select: level `level` is open once the one before it is won; an open
// button plays its level, a locked one shows a lock and does nothing.
class LevelLoader : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LevelLoader";

  int level = 1;
  sv::Ref<sv::Button> button;
  sv::Ref<sv::Image> image;
  sv::Ref<sv::Text> noTxt;
  sv::Ref<sv::GameObject> lockMark;  // shown on a locked level
  sv::Color LockSprt{0.35f, 0.35f, 0.4f}, UnlockSprt{0.95f, 0.6f, 0.15f};

  void Start() override;
  void onClick();

  const sv::MethodTable& Methods() const override;
};

}  // namespace archery
