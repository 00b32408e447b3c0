#pragma once
#include <array>
#include <string_view>

#include "basketball/suite/modes/CSMatchGroup.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace sv {
class Image;
class Text;
}  // namespace sv

namespace suite {

// One pairing's box on the bracket: both names, and once decided the winner's medal with the
// loser's picture greyed.
class CSMathPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSMathPanel";
  static constexpr const char* kUnknown = "???";

  std::array<sv::Ref<sv::Text>, 2> _names;
  std::array<sv::Ref<sv::Image>, 2> _heads;
  std::array<sv::Ref<sv::GameObject>, 2> _medals;
  sv::Color _grayColor{0.35f, 0.35f, 0.4f};
  // The user's name stands out in this colour.
  Entrant _user;
  sv::Color _userColor{1, 0.85f, 0.3f};

  void OnDisable() override;
  void SetMatchPlayer(const CSMatchGroup& group);

 private:
  void Mark(int side, const Entrant& player, bool shown, bool winner);
};

}  // namespace suite
