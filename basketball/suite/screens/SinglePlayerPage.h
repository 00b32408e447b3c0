#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/data/SuiteTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace suite {

// The menu page of the six single-player modes: their best scores, and a button each that
// sends the player to the mode's court through the loading scene.
class SinglePlayerPage : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SinglePlayerPage";
  static constexpr int kModes = 6;
  struct ModeButton {
    const char* caption;
    const char* method;
  };
  // The buttons of the modes in SingleType order: caption and method.
  static constexpr std::array<ModeButton, kModes> kButtons{{{"CHALLENGE", "PlayChallenge"},
                                                            {"ARCADE", "PlayArcade"},
                                                            {"TIME ATTACK", "PlayTimeAttack"},
                                                            {"NOT MISS", "PlayNotMiss"},
                                                            {"FREE THROW", "PlayFreeThrow"},
                                                            {"THREE POINT", "PlayThreePoint"}}};

  std::array<sv::Ref<sv::Text>, kModes> records;

  void OnEnable() override;
  void GotoScene(SingleType type);
  // The court of a mode: "S1" to "S5", the three-point mode sharing the fifth.
  static int CourtOf(SingleType type);
  // Through the loading scene to court `court`, coming back to the suite's menu.
  static void LoadCourt(int court);

  void PlayChallenge() { GotoScene(SingleType::CHALLENGE); }
  void PlayArcade() { GotoScene(SingleType::ARCADE); }
  void PlayTimeAttack() { GotoScene(SingleType::TIME_ATTACK); }
  void PlayNotMiss() { GotoScene(SingleType::NOT_MISS); }
  void PlayFreeThrow() { GotoScene(SingleType::FREE_THROW); }
  void PlayThreePoint() { GotoScene(SingleType::THREE_POINT); }

  const sv::MethodTable& Methods() const override;

 protected:
  // Goes to the chosen court: through the loading scene, coming back to the suite's menu.
  virtual void Enter(int court);
};

}  // namespace suite
