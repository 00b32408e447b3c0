/*
 * Keeps a list of shared game records in which lookups go by ID. GetByID, Store and both Remove
 * overloads share FindID and do nothing, or return null, while the list itself is absent.
 */
#include "baseball/foundation/save/GameDataList.h"

#include <algorithm>

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {
namespace {

// Steps over null entries, so an empty slot can stay in the list without being dereferenced.
template <class Games>
auto FindID(Games& games, const std::optional<std::string>& id) {
  return std::find_if(games.begin(), games.end(),
                      [&](const std::shared_ptr<GameData>& g) { return g && g->ID == id; });
}

}  // namespace

std::shared_ptr<GameData> GameDataList::GetByID(const std::string& id) const {
  if (!dataList) return nullptr;
  const auto it = FindID(*dataList, id);
  return it == dataList->end() ? nullptr : *it;
}

void GameDataList::Store(const std::shared_ptr<GameData>& game) {
  if (!dataList || !game) return;
  const auto it = FindID(*dataList, game->ID);
  if (it != dataList->end()) {
    *it = game;
  } else {
    dataList->push_back(game);
  }
}

// The ID check comes first, then the search goes by pointer: a different object that merely shares
// the ID stays stored.
void GameDataList::Remove(const std::shared_ptr<GameData>& game) {
  if (!dataList || !game || FindID(*dataList, game->ID) == dataList->end()) return;
  const auto it = std::find(dataList->begin(), dataList->end(), game);
  if (it != dataList->end()) dataList->erase(it);
}

void GameDataList::Remove(const std::string& id) {
  if (!dataList) return;
  const auto it = FindID(*dataList, id);
  if (it != dataList->end()) dataList->erase(it);
}

const MemberList<GameDataList>& GameDataList::Members() {
  static const MemberList<GameDataList> members = {
      Static<GameDataList>("prefsKey", &GameDataList::prefsKey),
      SAVE_FIELD(GameDataList, dataList)};
  return members;
}

}  // namespace baseball
