/*
 * Checks that the match has all it needs before the state machine is built. Missing tests the
 * services first, then the root, and only then the game and the save, because those two are
 * reached through the root. It names just the first gap.
 */
#include "baseball/match/MatchContext.h"

#include "baseball/foundation/root/AppManager.h"

namespace baseball {

namespace {

bool HasGame(const AppManager& root) {
  // The teams and scoreboard are looked at only when there is a game to hold them.
  const GameData* game = root.ActiveGame.get();
  return game && game->HomeTeam && game->VisitingTeam && game->Scoreboard;
}

bool HasSave(const AppManager& root) {
  return root.StoreManager && root.StoreManager->myTeamData && root.StoreManager->settingData;
}

}  // namespace

std::string MatchContext::Missing() const {
  if (!control) return "machine component";
  if (!driver) return "at-bat driver";
  if (!rules) return "rules engine";
  if (!field) return "field play";
  if (!camera) return "match camera";
  if (!screen) return "match screen";
  const AppManager* root = AppManager::instance.get();
  if (!root) return "baseball root";
  if (!HasGame(*root)) return "game with both teams and a scoreboard";
  if (!HasSave(*root)) return "loaded save";
  return {};
}

}  // namespace baseball
