#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/save/RWData.h"

namespace baseball {

// The unfinished games, at most one per match type (the ID). Saved under "GameDataList".
class GameDataList : public RWData<GameDataList> {
 public:
  static inline const std::string prefsKey = "GameDataList";
  std::optional<std::vector<std::shared_ptr<GameData>>> dataList =
      std::vector<std::shared_ptr<GameData>>{};

  // The first stored game with that ID; none when there is none or the list is absent.
  std::shared_ptr<GameData> GetByID(const std::string& id) const;
  // Replaces the first stored game with the same ID, else appends the game.
  void Store(const std::shared_ptr<GameData>& game);
  // When a stored game has this game's ID, removes this very object (callers pass the stored
  // one, such as the game being played).
  void Remove(const std::shared_ptr<GameData>& game);
  void Remove(const std::string& id);

  static const MemberList<GameDataList>& Members();
};

}  // namespace baseball
