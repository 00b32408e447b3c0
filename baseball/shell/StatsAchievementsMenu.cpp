/*
 * Builds the achievements list in Refresh, which Init runs after setting up the table; later
 * entries only scroll to the top and update the rows already there. Refresh reads the career's
 * achievement data, walks the achievement indices in order and puts in a header wherever a tier
 * begins. The row helpers all go through AddRow, which relies on the table check made in Refresh.
 */
#include "baseball/shell/StatsAchievementsMenu.h"

#include <array>
#include <utility>

#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/AchievementItem.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {
namespace {

// Each pair holds the index of a tier's first achievement and the header text. The indices must
// rise, because Refresh moves through them with one cursor: index 6 opens ADVANCED, so BEGINNER
// covers 0 to 5.
constexpr std::array<std::pair<int, const char*>, 5> kTiers = {
    {{0, "BEGINNER"}, {6, "ADVANCED"}, {12, "EXPERT"}, {18, "INSANE"}, {24, "IMPOSSIBLE"}}};

}  // namespace

void StatsAchievementsMenu::Init() {
  ShellMenu::Init();
  if (table) table->Init();
  Refresh();
}

void StatsAchievementsMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (TutorialsManager::instance) TutorialsManager::instance->SetFirstStats();
  if (!table) return;
  table->ScrollToTop();
  for (int i = 0; i < table->GetItemsCount(); ++i) {
    sv::GameObject* row = table->GetItemInstance(i);
    // Rows without an AchievementItem, such as the tier headers, are passed over.
    if (auto* item = row ? row->GetComponent<AchievementItem>() : nullptr) item->UpdateItem();
  }
}

void StatsAchievementsMenu::Refresh() {
  ShellMenu::Refresh();
  const MyTeamData* career = ShellServices::Career();
  if (!table || !career) return;
  table->ScrollToTop();
  table->Clear();
  const MyAchievementData& data = career->achievementData;
  if (const int pending = data.GetCollcetNum(); pending >= 1) AddCollectAllButton(pending);
  size_t tier = 0;
  for (int i = 0; i < MyAchievementData::AchievementCount; ++i) {
    if (tier < kTiers.size() && kTiers[tier].first == i) AddHeader(kTiers[tier++].second);
    const auto k = static_cast<size_t>(i);
    // Both counters must stand at 3 for the slim row; with lockNum 3 and collcetNum 2 the full row
    // is used.
    if (data.lockNum[k] == 3 && data.collcetNum[k] == 3) AddAchievementShort(i);
    else AddAchievementItem(i);
  }
}

sv::GameObject* StatsAchievementsMenu::AddRow(const sv::Template& prefab) {
  sv::GameObject* row = sv::Templates::Instantiate(prefab.name);
  if (!row) return nullptr;
  table->AddItem(row, TableItemId());
  SetForwardEventsTarget(*row, table->gameObject());
  return row;
}

void StatsAchievementsMenu::AddHeader(const std::string& title) {
  sv::GameObject* row = AddRow(draftPicksHeaderPrefab);
  if (!row) return;
  if (auto* label = row->GetComponentInChildren<sv::UILabel>(true)) label->SetText(title);
}

void StatsAchievementsMenu::AddCollectAllButton(int num) {
  sv::GameObject* row = AddRow(achCollectAllItemPrefab);
  if (auto* item = row ? row->GetComponent<AchievementCollectAll>() : nullptr) item->Set(num);
}

void StatsAchievementsMenu::AddAchievementItem(int num) {
  sv::GameObject* row = AddRow(achievementItemPrefab);
  if (auto* item = row ? row->GetComponent<AchievementItem>() : nullptr) item->Set(num);
}

void StatsAchievementsMenu::AddAchievementShort(int num) {
  sv::GameObject* row = AddRow(achievementItemSlimPrefab);
  if (auto* item = row ? row->GetComponent<AchievementItem>() : nullptr) item->Set(num);
}

}  // namespace baseball
