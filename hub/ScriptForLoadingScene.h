#pragma once
#include "platform/core/Component.h"

namespace hub {

// Marks the object of a loading screen; it has no behaviour of its own.
class ScriptForLoadingScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScriptForLoadingScene";
};

}  // namespace hub
