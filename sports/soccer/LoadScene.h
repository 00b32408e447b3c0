#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace soccer {

// The buttons that move on from a scene by build index: `LoadSceneName` to `currentScene` + 1,
// `Loadobj` to `currentScene` + 2; either counts one more in "Levelindex".
class LoadScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LoadScene";
  static constexpr const char* kLevelIndexKey = "Levelindex";

  int currentScene = 5;  // scene setting

  void LoadSceneName();
  void Loadobj();
  // Lets the button on this object take clicks.
  void ButtonCall();
  const sv::MethodTable& Methods() const override;

 private:
  void Load(int buildIndex);
};

}  // namespace soccer
