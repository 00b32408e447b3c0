#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class NewSeasonMenu;
class SeasonMenu;
class ShellManager;

// The season screens: the hub (the user's card, the next game between the arrows or the
// play-off series, the opponent's card; standings, rules and play buttons) and the new-season
// choice of a short or a long season.
class SeasonMenuLayout {
 public:
  static SeasonMenu* Build(sv::Transform* parent, ShellManager& shell);
  static NewSeasonMenu* BuildNew(sv::Transform* parent);
};

}  // namespace baseball
