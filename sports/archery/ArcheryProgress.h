#pragma once
#include <string>

namespace archery {

// The archery game's own stored progress outside the chain: the bows bought, the highest won
// level of the level select and the sound switch. Bow keys carry the game's prefix, so they no
// longer share a name with another game's keys; the bare keys "1" and "2" of older stores are
// read once into them.
class ArcheryProgress {
 public:
  static constexpr const char* kUnlockLevelKey = "UnlockLevel";
  static constexpr const char* kSoundKey = "SoundStatus";
  static constexpr const char* kMenuLayoutKey = "ArcheryMenuLayout";
  static constexpr const char* kMovedKey = "ArcheryBowKeysMoved";
  static constexpr int kBows = 3;
  static constexpr int kLevels = 5;  // one per layout
  static constexpr const char* kHomeScene = "Archery home";
  static constexpr const char* kShopScene = "Archery shop";
  static constexpr const char* kLevelsScene = "Archery levels";
  static constexpr const char* kStoreScene = "Archery store";
  static constexpr const char* kSkillMenuScene = "Archery menu";
  // The scene of level n (from 1).
  static std::string LevelScene(int level) { return "Archery level " + std::to_string(level); }

  static std::string BowKey(int bow) { return "ArcheryBow" + std::to_string(bow); }
  // Bow 0 is always owned.
  static bool Owned(int bow);
  static void Buy(int bow);
  // Copies the bare bow keys of an older store into the prefixed ones, once.
  static void CarryOver();
  // Level n opens once level n - 1 is won.
  static bool Open(int level);
  static void Won(int level);
  // Clears the archery keys, and only those: the store holds every other game's progress too.
  static void Reset();
};

}  // namespace archery
