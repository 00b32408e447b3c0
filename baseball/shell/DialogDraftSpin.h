#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/PlayerItem.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {

// The draft roulette: a strip of candidate cards set moving by one of several prepared tween
// sets, stopping on the drafted player, card PLAYER_LIST_NUM - 3, between a player of the
// pack's lowest rating and one of its lowest or highest. The drafted player is chosen, placed
// on the roster and saved as the roulette opens; the spin only shows the outcome. Closing it
// opens the new-player card.
class DialogDraftSpin : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogDraftSpin";
  static constexpr int PLAYER_LIST_NUM = 30;
  static constexpr float kPartnerLowChance = 0.33f, kLowFirstChance = 0.5f;

  int id = 0;  // the pack, 1..4
  std::array<sv::Ref<PlayerItem>, 40> potentialPlayerInstances;
  std::vector<int> playerExclusionList;
  std::optional<PlayerData> playerToBuy;  // none when the tables had nobody left to draw
  ERosterPositionType swapPosition = ERosterPositionType::Inactive;
  sv::Template playerItemPrefab;
  sv::Ref<sv::Transform> PlayersListRoot;
  float DefaultItemSpacing = 150;
  std::vector<int> rollTweenGroups;
  std::vector<sv::Ref<sv::UITweener>> rollTweens;
  int currentTweenGroup = 0;
  // The draws of the flanking cards (r1, r2) and of the tween set (an index below the count).
  std::function<float()> randomValue;
  std::function<int(int count)> randomIndex;

  void Set(int packId);
  void InitPlayers();
  void Spin();
  void AddPlayerToRoster();
  // A card for the player at strip place `index`, `x` along the strip; none for no player.
  void AddPlayerEntry(const PlayerData* player, int index, float x);
  void AddToExclusionList(int playerID);
  // Closes the roulette and opens the new-player card, once. A strip still spinning jumps to
  // its stop: the dialog's dismiss waits for every running tween, and until it ends the faded
  // roulette would still take every touch.
  void Close() override;
  void CloseAction() { Close(); }

  void Awake() override;

  const sv::MethodTable& Methods() const override;

 private:
  // A draw of the draft services that joins the exclusion list at once.
  using Draw = const PlayerData* (StorageManager::*)(int, std::span<const int>) const;
  const PlayerData* DrawPlayer(Draw draw);
  void StopSpin();

  bool closed_ = false;
};

}  // namespace baseball
