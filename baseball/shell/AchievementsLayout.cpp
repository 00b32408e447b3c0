/*
 * Builds the achievements screen and its four kinds of list rows in code. RegisterTemplates ties
 * each template name to the function that furnishes a row, and Build gives the same names to the
 * menu, so the name constants are the only link between the two. Each row function sets the row's
 * size first and then draws its widgets. Rows that have a component add it before the widgets,
 * because its fields are filled from them and the buttons need it as their target.
 */
#include "baseball/shell/AchievementsLayout.h"

#include <string>

#include "baseball/shell/AchievementItem.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/StatsAchievementsMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
constexpr float kRowWidth = 740;
constexpr const char* kCollectAll = "AchCollectAll";
constexpr const char* kItem = "AchievementItem";
constexpr const char* kSlim = "AchievementItemSlim";
constexpr const char* kHeader = "AchievementHeader";

// Gives a row the common width and its own height; only the tier header asks to be sticky.
void Height(sv::GameObject& row, float height, bool sticky = false) {
  W::ListRow(row, {kRowWidth, height}, sticky);
}

// Puts three star places at x 90, 118 and 146. The gray and the yellow star of a place coincide,
// so the row has to show exactly one of each pair, as UpdateItem does.
void Stars(AchievementItem& item, sv::Transform* t) {
  for (size_t k = 0; k < 3; ++k) {
    const sv::Vector2 at{90.0f + 28.0f * static_cast<float>(k), 0};
    item.starGray[k] = W::Box("starGray" + std::to_string(k), t, at, {22, 22},
                              sv::Color(0.22f, 0.24f, 0.3f), 3, "pill")->gameObject();
    item.starYellow[k] = W::Box("starYellow" + std::to_string(k), t, at, {22, 22}, W::kGold, 3,
                                "pill")->gameObject();
  }
}

void FullRow(sv::GameObject& row) {
  Height(row, 70);
  auto* item = row.AddComponent<AchievementItem>();
  sv::Transform* t = row.transform();
  W::Box("Frame", t, {0, 0}, {kRowWidth, 64}, W::kPanel, 1);
  item->labelName = W::Text("labelName", t, {-190, 12}, 20, 330, sv::Color::white(), 3, "");
  item->labelInfo = W::Text("labelInfo", t, {-190, -14}, 16, 330, kSoft, 3, "");
  Stars(*item, t);
  // The money and gem icons share one spot; UpdateItem chooses between them when it shows the next
  // grade's reward.
  item->money = W::Box("money", t, {210, 0}, {24, 24}, W::kGold, 3, "pill")->gameObject();
  item->gem = W::Box("gem", t, {210, 0}, {24, 24}, sv::Color(0.5f, 0.9f, 1.0f), 3, "pill")->gameObject();
  item->labelNum = W::Text("labelNum", t, {262, 0}, 20, 70, sv::Color::white(), 3, "");
  // The button overlaps the reward number, which works because UpdateItem hides the number
  // whenever it shows the button. The method name must match the one in AchievementItem::Methods.
  item->Button = W::Button("Button", t, {296, 0}, {130, 46}, W::kGreen, "COLLECT", 3, item,
                           "CollectAction");
}

void SlimRow(sv::GameObject& row) {
  Height(row, 50);
  auto* item = row.AddComponent<AchievementItem>();
  sv::Transform* t = row.transform();
  W::Box("Frame", t, {0, 0}, {kRowWidth, 44}, W::kPanelDark, 1);
  // labelInfo stays unset on purpose here: AchievementItem::Set takes its absence as the sign to
  // fill in the name only and skip UpdateItem.
  item->labelName = W::Text("labelName", t, {-190, 0}, 18, 330, kSoft, 3, "");
  W::Text("Done", t, {230, 0}, 16, 200, W::kGold, 3, "ALL COLLECTED");
}

void CollectAllRow(sv::GameObject& row) {
  Height(row, 76);
  auto* item = row.AddComponent<AchievementCollectAll>();
  sv::Transform* t = row.transform();
  W::Box("Frame", t, {0, 0}, {kRowWidth, 70}, sv::Color(0.55f, 0.42f, 0.12f), 1);
  // Empty until AchievementCollectAll::Set writes the count into it.
  item->labelInfo = W::Text("labelInfo", t, {-80, 0}, 18, 540, sv::Color::white(), 3, "", 2);
  W::Button("CollectAll", t, {280, 0}, {160, 50}, W::kOrange, "COLLECT ALL", 3, item,
            "CollectAllAction");
}

// The header has no component of its own, so its empty label must be filled by whoever creates the
// row.
void HeaderRow(sv::GameObject& row) {
  Height(row, 40, true);
  sv::Transform* t = row.transform();
  W::Box("Frame", t, {0, 0}, {kRowWidth, 36}, W::kNavy, 5);
  W::Text("Label", t, {0, 0}, 20, 400, W::kGold, 6, "");
}

}  // namespace

// Has to run before a row is first created from one of these names; Build itself only stores them.
void AchievementsLayout::RegisterTemplates() {
  sv::Templates::Register(kCollectAll, &CollectAllRow);
  sv::Templates::Register(kItem, &FullRow);
  sv::Templates::Register(kSlim, &SlimRow);
  sv::Templates::Register(kHeader, &HeaderRow);
}

StatsAchievementsMenu* AchievementsLayout::Build(sv::Transform* parent) {
  sv::GameObject* root = W::Node("StatsAchievementsMenu", parent);
  auto* menu = root->AddComponent<StatsAchievementsMenu>();
  menu->achCollectAllItemPrefab = {kCollectAll};
  menu->achievementItemPrefab = {kItem};
  menu->achievementItemSlimPrefab = {kSlim};
  menu->draftPicksHeaderPrefab = {kHeader};
  // The list starts without rows. At 780 wide it leaves 20 on either side of the 740 wide rows.
  menu->table = W::ScrollList(root->transform(), {0, -52}, {780, 352}, 2);
  return menu;
}

}  // namespace baseball
