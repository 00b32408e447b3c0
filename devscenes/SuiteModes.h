#pragma once
#include <string_view>

#include "basketball/suite/SuiteTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace devscenes {

// Picks one of the suite's six single-player modes and plays it on its court, until the
// suite's own menus land: each button (or a scripted call, "SuiteModes.PlayArcade") sets the
// play choice and loads the court; the court's menu button comes back here.
class SuiteModes : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SuiteModes";
  static constexpr const char* kScene = "SuiteModes";

  // The wallet.
  sv::Ref<sv::Text> records;

  void Start() override;

  void Play(suite::SingleType type);
  void PlayChallenge() { Play(suite::SingleType::CHALLENGE); }
  void PlayArcade() { Play(suite::SingleType::ARCADE); }
  void PlayTimeAttack() { Play(suite::SingleType::TIME_ATTACK); }
  void PlayNotMiss() { Play(suite::SingleType::NOT_MISS); }
  void PlayFreeThrow() { Play(suite::SingleType::FREE_THROW); }
  void PlayThreePoint() { Play(suite::SingleType::THREE_POINT); }

  static void Register();
  const sv::MethodTable& Methods() const override;
};

}  // namespace devscenes
