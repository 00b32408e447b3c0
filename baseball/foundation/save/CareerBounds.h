#pragma once

namespace baseball {

class MyTeamData;

// The stored numbers of a career that the game uses as table positions or array indexes (coach
// levels, difficulties, the user level, the worn uniform and bat, achievement grades), brought
// into the range the game reads, each one outside it with a warning naming the member. A loaded
// career passes here before any rule reads it.
class CareerBounds {
 public:
  static void Apply(MyTeamData& career);
};

}  // namespace baseball
