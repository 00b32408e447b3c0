#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace axe {

// The standalone axe game's online services: there is no games service to sign in to, so the
// leaderboard shows nothing.
class Servicemanager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Servicemanager";
  static sv::Ref<Servicemanager> instance;
  bool loggedIn = false;
  void Awake() override;
  void ShowLeaderBoard() {}
};

}  // namespace axe
