#pragma once
#include <string_view>

namespace sv {
class Transform;
}

namespace suite {

class CourtHud;

// The challenge screen of a court: title, level, the two score cards, target and time, and
// the four button rows of a new, continued, failed and passed level; with its card templates.
class ChallengeScreen {
 public:
  static constexpr std::string_view kTargetCard = "Suite.ChallengeTargetCard";
  static constexpr std::string_view kSelfCard = "Suite.ChallengeSelfCard";

  static void Build(CourtHud& hud, sv::Transform& canvas);
};

}  // namespace suite
