#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// The suite's first scene: keeps the global object alive for the run, then sends a first-run
// player to the tutorial court and everyone else to the main menu.
class StartSceneCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "StartSceneCore";
  static constexpr const char* kTutorialCourt = "S3";

  sv::Ref<sv::GameObject> _globalData;

  void Start() override;
};

}  // namespace suite
