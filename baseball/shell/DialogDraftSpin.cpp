/*
 * Decides a draft and stages its animation in one call to Set: it collects the strip's tweens,
 * draws the players and fills the cards, starts one tween group, then puts the drafted player on
 * the roster. The draws share playerExclusionList, and InitPlayers leaves its result in
 * playerToBuy. Close ends the animation and passes playerToBuy and swapPosition on to the
 * new-player card. Awake has to run before Set, because it installs the random sources that Set
 * uses.
 */
#include "baseball/shell/DialogDraftSpin.h"

#include "baseball/foundation/career/Career.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

namespace baseball {

void DialogDraftSpin::Awake() {
  UIDialog::Awake();
  // Calling an empty std::function throws, so both sources must be assigned before InitPlayers or
  // Spin runs.
  randomValue = [] { return sv::Random::value(); };
  randomIndex = [](int count) { return sv::Random::Range(0, count); };
}

void DialogDraftSpin::Set(int packId) {
  id = packId;
  rollTweens.clear();
  if (PlayersListRoot) {
    for (sv::UITweener* tween : sv::UITweener::Collect(*PlayersListRoot->gameObject(), true)) {
      rollTweens.emplace_back(tween);
    }
  }
  // The tweens are collected before this step adds cards, so those belonging to newly created
  // cards stay out of rollTweens. AddPlayerToRoster comes later because it needs the playerToBuy
  // chosen here.
  InitPlayers();
  Spin();
  AddPlayerToRoster();
}

const PlayerData* DialogDraftSpin::DrawPlayer(Draw draw) {
  const StorageManager* storage = StorageManager::Current();
  const PlayerData* player = storage ? (storage->*draw)(id, playerExclusionList) : nullptr;
  if (player) AddToExclusionList(player->ID);
  return player;
}

void DialogDraftSpin::InitPlayers() {
  const int n = PLAYER_LIST_NUM;
  float x = 0;
  // With 30 places this loop fills 0 to 25, the three middle cards take 26 to 28 and the last draw
  // takes 29. x advances even when a draw finds nobody, so a missing card leaves a gap and the
  // drafted card stays at 27 * 150 = 4050.
  for (int k = 0; k < n - 4; ++k) {
    AddPlayerEntry(DrawPlayer(&StorageManager::GetPlayerFromDraftPick), k, x);
    x += DefaultItemSpacing;
  }
  // Drawn before the flanking cards, so he is already on the exclusion list when they are chosen.
  const PlayerData* drafted = DrawPlayer(&StorageManager::GetPlayerFromDraftPick);
  if (drafted) {
    playerToBuy = *drafted;
  } else {
    sv::Debug::LogError("DialogDraftSpin: pack " + std::to_string(id) +
                        " found no player to draft");
  }
  // All three are drawn whichever two are shown; the unused one stays excluded from the final draw
  // as well.
  const PlayerData* low1 = DrawPlayer(&StorageManager::GetLowestRatingPlayerFromDraftPick);
  const PlayerData* high = DrawPlayer(&StorageManager::GetHighestRatingPlayerFromDraftPick);
  const PlayerData* low2 = DrawPlayer(&StorageManager::GetLowestRatingPlayerFromDraftPick);
  const float r1 = randomValue();
  const float r2 = randomValue();
  // For example, r1 = 0.7 and r2 = 0.2 give low1, drafted, high, while r1 = 0.4 and r2 = 0.5 give
  // low2, drafted, low1.
  const PlayerData* partner = r2 > kPartnerLowChance ? low2 : high;
  const bool lowFirst = r1 > kLowFirstChance;
  const std::array<const PlayerData*, 3> middle = {lowFirst ? low1 : partner, drafted,
                                                   lowFirst ? partner : low1};
  for (size_t k = 0; k < middle.size(); ++k) {
    AddPlayerEntry(middle[k], n - 4 + static_cast<int>(k), x);
    x += DefaultItemSpacing;
  }
  AddPlayerEntry(DrawPlayer(&StorageManager::GetPlayerFromDraftPick), n - 1, x);
}

void DialogDraftSpin::AddPlayerEntry(const PlayerData* player, int index, float x) {
  if (!player || index < 0 || index >= static_cast<int>(potentialPlayerInstances.size())) return;
  sv::Ref<PlayerItem>& slot = potentialPlayerInstances[static_cast<size_t>(index)];
  // A place that already has a card keeps it and its position; only the player on it changes.
  if (!slot) {
    sv::GameObject* card = sv::Templates::Instantiate(playerItemPrefab.name, PlayersListRoot.get());
    if (!card) return;
    sv::Transform* t = card->transform();
    t->SetLocalPosition({x, 0, 0});
    t->SetLocalScale(sv::Vector3::one());
    t->SetLocalRotation(sv::Quaternion::identity());
    slot = card->GetComponent<PlayerItem>();
    if (!slot) return;
  }
  slot->Set(player->ID);
}

void DialogDraftSpin::AddToExclusionList(int playerID) { playerExclusionList.push_back(playerID); }

void DialogDraftSpin::Spin() {
  if (rollTweens.empty() || rollTweenGroups.empty()) return;
  const int pick = randomIndex(static_cast<int>(rollTweenGroups.size()));
  currentTweenGroup = rollTweenGroups[static_cast<size_t>(pick)];
  for (const sv::Ref<sv::UITweener>& tween : rollTweens) {
    if (!tween || tween->tweenGroup != currentTweenGroup) continue;
    tween->PlayForward();
    tween->ResetToBeginning();
  }
}

void DialogDraftSpin::StopSpin() {
  for (const sv::Ref<sv::UITweener>& tween : rollTweens) {
    if (!tween || !tween->enabled()) continue;
    // Sampling at 1 moves the strip to its end first; disabling alone would leave it wherever the
    // roll had got to.
    tween->Sample(1, true);
    tween->SetEnabled(false);
  }
}

void DialogDraftSpin::AddPlayerToRoster() {
  const Career career = Career::Current();
  if (!playerToBuy || !career || !career.team->rosterData) return;
  // He joins the inactive players first, so the reorganization by ID works on someone the team
  // already has.
  career.team->AddInactivePlayer(playerToBuy->ID);
  career.team->rosterData->ReorganizeNewlyAcquiredPlayerOntoRosterAsMakesSense(playerToBuy->ID,
                                                                               swapPosition);
  if (ShellManager::instance) ShellManager::instance->UpdateMenusAfterPlayerBought();
  ShellServices::Save();
}

void DialogDraftSpin::Close() {
  // A second call would open the new-player card again.
  if (closed_) return;
  closed_ = true;
  StopSpin();
  UIDialog::Close();
  if (playerToBuy && ShellManager::instance) {
    ShellManager::instance->ShowDialogGetPlayer(*playerToBuy, swapPosition);
  }
}

const sv::MethodTable& DialogDraftSpin::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogDraftSpin>().Add("CloseAction", &DialogDraftSpin::CloseAction);
  return table;
}

}  // namespace baseball
