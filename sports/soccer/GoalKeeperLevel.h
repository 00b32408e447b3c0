#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "sports/soccer/KeeperLevels.h"

namespace soccer {

// The goalkeeper's strength: how late it decides its dive, how far it flies and how fast it
// walks. The player's control has its own level; the computer's level is remembered meanwhile.
class GoalKeeperLevel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeperLevel";
  static sv::Ref<GoalKeeperLevel> share;
  static sv::Event<LevelGK, int> EventChangeLevel;

  KeeperLevels _levels;

  void Awake() override { share = this; }
  // Takes the level's row (a level outside the table is refused with a warning).
  void setLevel(int level);
  void setGKControlByHuman() { setLevel(KeeperLevels::kHumanLevel); }
  void setGKPreviousLevel() { setLevel(_levels._previousLevel); }
  int level() const { return _levels._level; }
};

}  // namespace soccer
