#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace sv {
class Text;
}

namespace suite {

class ChampionshipsController;

// Shown before each set of a championship match: the set's number, then play.
class CSRoundPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CSRoundPanel";
  static constexpr float kPause = 2;

  sv::Ref<ChampionshipsController> _controller;
  sv::Ref<sv::Text> _roundText;

  void OnEnable() override;

 private:
  sv::Routine Begin();
};

}  // namespace suite
