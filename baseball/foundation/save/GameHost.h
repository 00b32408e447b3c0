#pragma once

namespace baseball {

class GameData;
class RosterData;

// The running game as the saved records need it: the game being played and an automatic game
// between two rosters. The game's root (AppManager) implements it and, when it wakes, installs
// how to find itself; before that, or once the root is gone, there is no host.
class GameHost {
 public:
  // The game being played; none between games.
  virtual const GameData* ActiveGameData() const = 0;
  // Plays an automatic game: true when roster1 wins; the runs through score1 and score2.
  virtual bool AutoGame(const RosterData& roster1, const RosterData& roster2, int& score1,
                        int& score2) const = 0;

  using Locator = GameHost* (*)();
  static GameHost* Current();
  static void SetLocator(Locator locator);

 protected:
  ~GameHost() = default;
};

}  // namespace baseball
