#pragma once
#include "platform/core/Component.h"

namespace hub {

// A button that loads the scene of a given build index.
class SceneChange : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SceneChange";
  void ChangeScene(int sceneNum);
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
