#pragma once
#include <string_view>

#include "basketball/suite/screens/SinglePlayerPage.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace devscenes {

// The suite's six single-player modes straight onto their courts, without the menu scene or
// the loading scene: each button (or a scripted call, "SuiteModes.PlayArcade") sets the play
// choice and loads the court; the court's menu button comes back here.
class SuiteModes : public suite::SinglePlayerPage {
 public:
  static constexpr std::string_view kClassName = "SuiteModes";
  static constexpr const char* kScene = "SuiteModes";

  // The wallet.
  sv::Ref<sv::Text> wallet;

  void Start() override;

  static void Register();

 protected:
  void Enter(int court) override;
};

}  // namespace devscenes
