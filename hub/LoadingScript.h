#pragma once
#include "platform/core/Component.h"

namespace hub {

// The home scene's continue button: resumes the chain at the stored game.
class LoadingScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "LoadingScript";
  void StartLevel();
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
