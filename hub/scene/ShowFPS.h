#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class UILabel;
}

namespace hub {

// Shows the frame rate on a toolkit label, measured over about a second of real time.
class ShowFPS : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShowFPS";
  sv::Ref<sv::UILabel> label;

  void Start() override;
  void Update() override;

 private:
  float updateInterval = 1;
  float lastInterval = 0;
  int frames = 0;
};

}  // namespace hub
