#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class Button;
}

namespace axe {

// The stand-alone axe game's level selection: button i plays level i + 1 and is open while its
// key holds 1 (the first is opened when the screen starts); a key holding 0 locks it, any other
// value leaves the button as it was. The back key returns to the main menu.
class LSCanvas : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LSCanvas";

  std::vector<sv::Ref<sv::Button>> allLevels;
  sv::Color unlocked{0.95f, 0.6f, 0.15f}, locked{0.35f, 0.35f, 0.4f};

  void Start() override;
  void Update() override;
  void UnlockAll();
  void LevelLoad(std::string scene);
  void Back();

  const sv::MethodTable& Methods() const override;

 private:
  void Refresh(int index);
};

}  // namespace axe
