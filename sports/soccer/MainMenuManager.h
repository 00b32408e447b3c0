#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace soccer {

// The shoot-out's tie to the chain: the chain's next-level action loads the build index
// `currentscene` + 2 through it. With none live in the running scene the chain loads nothing.
class MainMenuManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainMenuManager";
  static sv::Ref<MainMenuManager> share;

  int currentscene = 11;  // the next chained game's build index minus 2

  void Awake() override { share = this; }
  void next();

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
