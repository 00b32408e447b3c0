/*
 * Supplies the menu scene's missions page and the data it lists. Build first registers the row and
 * dialog templates and places one Task object per table entry, then makes the page, whose
 * TaskPanel knows the templates only by name. The page is returned inactive for the caller to
 * open. Button presses go by method name to the row's item, the dialog or the menu component.
 */
#include "basketball/suite/screens/MissionsScreen.h"

#include <array>
#include <string>

#include "basketball/suite/court/SuiteIcons.h"
#include "basketball/suite/missions/Task.h"
#include "basketball/suite/screens/BasketBall_TaskItem.h"
#include "basketball/suite/screens/ConfirmDialog.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "basketball/suite/screens/TaskPanel.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Vector2;

// The width equals that of the list made in Build, and the height sets how many rows fit in it.
constexpr Vector2 kRow{520, 96};

// Number and description on the left; the reward, and play and skip or collect, on the right.
void BuildRow(sv::GameObject& root) {
  // A template function gets a bare root object, so the row adds its own RectTransform before
  // anything can be sized or drawn.
  auto& box = *root.AddComponent<sv::RectTransform>();
  box.SetSizeDelta(kRow);
  CanvasKit::Fill(box, {0.18f, 0.2f, 0.28f, 1}, false);
  sv::Transform& row = *root.transform();
  auto& item = *root.AddComponent<BasketBall_TaskItem>();
  item._title = &SuiteUi::Label("Title", row, "", {300, 30}, {-100, 30}, 22, SuiteUi::kGold);
  item._desc = &SuiteUi::Label("Desc", row, "", {300, 56}, {-100, -14}, 17);
  item._bonusSprites = {SuiteIcons::Coin(), SuiteIcons::Cash(), SuiteIcons::Xp()};
  sv::RectTransform& icon = CanvasKit::Box("BonusIcon", row, {34, 34}, {110, 26});
  item._bonusImage = &CanvasKit::Fill(icon, sv::Color::white(), false);
  item._bonusText = &SuiteUi::Label("Bonus", row, "", {90, 34}, {180, 26}, 24, SuiteUi::kGold);
  // Open and Done take the same place, so only one of them should be visible at a time: play and
  // skip for an open mission, collect for a finished one. Both are active here, and the item holds
  // them as _panel1 and _panel2 to switch between them.
  sv::RectTransform& open = CanvasKit::Box("Open", row, {190, 44}, {160, -22});
  item._panel1 = open.gameObject();
  CanvasKit::MakeButton("PlayButton", *open.transform(), "PLAY", SuiteUi::kGo, {90, 42}, {-48, 0}, item, "GoTask");
  CanvasKit::MakeButton("SkipButton", *open.transform(), "SKIP", SuiteUi::kQuit, {90, 42}, {48, 0}, item, "Skip");
  sv::RectTransform& done = CanvasKit::Box("Done", row, {190, 44}, {160, -22});
  item._panel2 = done.gameObject();
  CanvasKit::MakeButton("CollectButton", *done.transform(), "COLLECT", SuiteUi::kBlue, {186, 42}, {0, 0}, item,
                        "GetReward");
}

// The dimmed root and the window are one template, so removing the root removes both. The question
// starts empty, and both buttons call the ConfirmDialog on the root.
void BuildConfirm(sv::GameObject& root) {
  auto& cover = *root.AddComponent<sv::RectTransform>();
  CanvasKit::Fill(cover, {0, 0, 0, 0.6f}, true);
  auto& dialog = *root.AddComponent<ConfirmDialog>();
  sv::RectTransform& window = CanvasKit::Box("Window", *root.transform(), {440, 260});
  CanvasKit::Fill(window, {0.12f, 0.14f, 0.2f, 1}, true);
  dialog._content = &SuiteUi::Label("Content", *window.transform(), "", {400, 120}, {0, 45}, 26);
  CanvasKit::MakeButton("YesButton", *window.transform(), "YES", SuiteUi::kGo, {170, 64}, {-100, -75}, dialog,
                        "ConfirmCallback");
  CanvasKit::MakeButton("NoButton", *window.transform(), "NO", SuiteUi::kQuit, {170, 64}, {100, -75}, dialog,
                        "CancelCallBack");
}

// One line of the table below, copied field by field into a TaskProfile. The reward is counted in
// the bonus currency, while MissionFailed::Skip charges skipCost in coins: the fourth mission pays
// 2 cash but costs 120 coins to skip.
struct Mission {
  SingleType mode;
  TaskTargetType target;
  int count;
  TaskBonusType bonus;
  int reward;
  int skipCost;
};

// The suite's missions in list order: each page of six mixes the modes, the later pages ask more.
constexpr std::array<Mission, 14> kMissions{{
    {SingleType::ARCADE, TaskTargetType::ScoreAtLeast, 30, TaskBonusType::Coin, 100, 50},
    {SingleType::TIME_ATTACK, TaskTargetType::GoalsAtLeast, 10, TaskBonusType::Coin, 150, 80},
    {SingleType::NOT_MISS, TaskTargetType::MaxCombos, 5, TaskBonusType::Coin, 200, 100},
    {SingleType::FREE_THROW, TaskTargetType::ClearGoalsAtLeast, 5, TaskBonusType::Cash, 2, 120},
    {SingleType::THREE_POINT, TaskTargetType::ScoreAtLeast, 40, TaskBonusType::Coin, 200, 100},
    {SingleType::CHALLENGE, TaskTargetType::HoopGoals, 2, TaskBonusType::Cash, 3, 150},
    {SingleType::ARCADE, TaskTargetType::ClearCombos, 3, TaskBonusType::Coin, 250, 120},
    {SingleType::TIME_ATTACK, TaskTargetType::Bonus, 3, TaskBonusType::Coin, 250, 120},
    {SingleType::FREE_THROW, TaskTargetType::Bonus_Ball, 1, TaskBonusType::Cash, 3, 150},
    {SingleType::THREE_POINT, TaskTargetType::Bonus_Time, 1, TaskBonusType::Coin, 300, 150},
    {SingleType::TIME_ATTACK, TaskTargetType::ScoreExactly, 20, TaskBonusType::Cash, 5, 200},
    {SingleType::NOT_MISS, TaskTargetType::GoalsAtLeast, 15, TaskBonusType::Coin, 400, 200},
    {SingleType::THREE_POINT, TaskTargetType::MaxCombos, 8, TaskBonusType::Cash, 5, 200},
    {SingleType::CHALLENGE, TaskTargetType::ScoreAtLeast, 60, TaskBonusType::Coin, 300, 150},
}};

}  // namespace

// Has to run before the panel creates a row or a dialog by these names, which is why Build calls
// it first.
void MissionsScreen::RegisterTemplates() {
  sv::Templates::Register(std::string(kRowTemplate), &BuildRow);
  sv::Templates::Register(std::string(kConfirmTemplate), &BuildConfirm);
}

// Each call makes a new table object with 14 tasks, so it belongs once in each building of the
// menu scene. The tasks are created in array order, which is the intended list order.
void MissionsScreen::PlaceMissions() {
  sv::GameObject& table = *sv::GameObject::Create("MissionTable");
  for (const Mission& m : kMissions) {
    auto& task = *sv::GameObject::Create("Task", table.transform())->AddComponent<Task>();
    // The profile is written after AddComponent has returned, so it still has its defaults while
    // the component is being added.
    task.profile.singleType = m.mode;
    task.profile.targetType = m.target;
    task.profile.target = m.count;
    task.profile.bonusType = m.bonus;
    task.profile.bonusCount = m.reward;
    task.profile.skipCost = m.skipCost;
  }
}

sv::GameObject& MissionsScreen::Build(sv::Transform& canvas, sv::Component& menu) {
  RegisterTemplates();
  PlaceMissions();
  sv::RectTransform& cover = CanvasKit::Cover("Missions", canvas);
  sv::Transform& on = *cover.transform();
  SuiteUi::Label("Title", on, "MISSIONS", {500, 80}, {0, 390}, 46, SuiteUi::kGold);
  // The height shows exactly one page of six: six rows of 96 and five gaps of 8 make 576 + 40 =
  // 616. Changing the row height or the gap means changing this too. Centred at 22, the list runs
  // from -286 to 330, clear of the title and the BACK button.
  sv::ScrollRect& scroll = SuiteUi::VerticalList(on, {520, 616}, {0, 22}, 8);
  auto& panel = *cover.gameObject()->AddComponent<TaskPanel>();
  panel._taskItemTemplate = kRowTemplate;
  panel._confirmDialog = kConfirmTemplate;
  panel._scroll = &scroll;
  // Above the banner the host may show at the bottom.
  CanvasKit::MakeButton("Back", on, "BACK", SuiteUi::kQuit, {300, 70}, {0, -350}, menu, "OpenMain");
  // Switched off last, once the panel has its templates and scroll area, so its first activation
  // finds everything set.
  cover.gameObject()->SetActive(false);
  return *cover.gameObject();
}

}  // namespace suite
