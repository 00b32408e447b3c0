/*
 * Describes the daily dialogs and their rows as builder functions, each of which fills an empty
 * root object with widgets and a component. Register files the builders under their template
 * names, and Assign gives the shell manager the names of the four dialogs. A dialog holds its row
 * or cell by template name too, so the rows are built separately from the dialog. Builders store
 * widgets in the component's fields and bind buttons to handlers by method name; what shows at a
 * given moment is left to the components.
 */
#include "baseball/shell/DailyDialogTemplates.h"

#include <string>

#include "baseball/shell/DialogDailyBonus.h"
#include "baseball/shell/DialogDailyTask.h"
#include "baseball/shell/DialogField.h"
#include "baseball/shell/DialogFieldLevel.h"
#include "baseball/shell/FieldItem.h"
#include "baseball/shell/RewardIcons.h"
#include "baseball/shell/ShellDialogTemplates.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/TaskItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIAtlas.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
using D = DailyDialogTemplates;
const sv::Color kSoft(0.82f, 0.88f, 1.0f);
const sv::Color kCover(0.03f, 0.05f, 0.1f, 0.55f);
constexpr const char* kTaskRow = "Shell/TaskItem";
constexpr const char* kBonusCell = "Shell/DailyRewardItem";
constexpr const char* kFieldRow = "Shell/FieldItem";

sv::Transform* Frame(sv::GameObject& root, sv::Vector2 size, const std::string& title) {
  return ShellDialogTemplates::Frame(root, size, title);
}

// A green box with a caption, used for states that are reached and cannot be pressed. The caption
// is 8 narrower than the box and one depth higher, so that it draws over it; the box's object is
// returned, so hiding it hides the caption as well.
sv::GameObject* Mark(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                     sv::Vector2 size, const std::string& text, int depth) {
  sv::GameObject* mark = W::Box(name, parent, at, size, W::kGreen, depth)->gameObject();
  W::Text("Text", mark->transform(), {0, 0}, 18, static_cast<int>(size.x) - 8, sv::Color::white(),
          depth + 1, text);
  return mark;
}

void TaskRow(sv::GameObject& root) {
  auto* item = root.AddComponent<TaskItem>();
  sv::Transform* t = root.transform();
  W::Box("Back", t, {0, 0}, {600, 140}, W::kPanelDark, 3);
  item->labelName = W::Text("labelName", t, {-150, 40}, 24, 300, W::kGold, 4);
  item->labelInfo = W::Text("labelInfo", t, {-150, -5}, 18, 300, kSoft, 4, "", 2);
  item->labelNum = W::Text("labelNum", t, {-150, -48}, 20, 200, sv::Color::white(), 4);
  item->reward = RewardIcons::Build(t, 60, 0, 4);
  // Stands at the same place as labelNum, so the progress number and this text would overlap if
  // both were shown.
  item->completed = W::Text("completed", t, {-150, -48}, 18, 200, W::kGreen, 4, "COMPLETED")
                        ->gameObject();
  // The button, the collected mark and the waiting box share one position and size; they are
  // alternatives for the state of the task, and showing two together would draw one over the
  // other.
  item->collcet = W::Button("collcet", t, {215, 0}, {140, 56}, W::kOrange, "COLLECT", 4, item,
                            "CollectAction");
  item->collectd = Mark("collectd", t, {215, 0}, {140, 56}, "COLLECTED", 4);
  item->uncollect = W::Box("uncollect", t, {215, 0}, {140, 56}, W::kGrey, 4)->gameObject();
  W::Text("Text", item->uncollect->transform(), {0, 0}, 18, 130, sv::Color::white(), 5, "IN PROGRESS");
}

void DailyTask(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {500, 450}, "DAILY TASKS");
  auto* d = root.AddComponent<DialogDailyTask>();
  d->item = {kTaskRow};
  // The rows stand 155 apart; the list is drawn smaller so that all three fit under the title.
  sv::Transform* rows = W::Node("parent", f, {0, 104})->transform();
  // At 0.74 a row of 600 by 140 takes about 444 by 104, which fits the frame's width of 500, and
  // the step of 155 becomes about 115. Scaling the parent node shrinks the rows put under it
  // without touching TaskRow.
  rows->SetLocalScale({0.74f, 0.74f, 1});
  d->parent = rows;
  W::Button("Close", f, {0, -192}, {170, 44}, W::kGreen, "DONE", 4, d, "Close");
}

void BonusCell(sv::GameObject& root) {
  auto* cell = root.AddComponent<DailyRewardItem>();
  sv::Transform* t = root.transform();
  // This sprite name is the plain look; DailyRewardItem::Set swaps it for today's cell, so both
  // names must exist in the atlas.
  cell->spriteBg = W::Box("spriteBg", t, {0, 0}, {136, 108}, sv::Color::white(), 3,
                          "heisebutoummiaobaibian");
  cell->labelDay = W::Text("labelDay", t, {0, 36}, 20, 120, W::kGold, 5, "DAY1");
  cell->reward = RewardIcons::Build(t, 0, -10, 5);
  cell->reward->transform()->SetLocalScale({0.8f, 0.8f, 1});
  // Depth 7 puts the cover over the day label and the reward at 5, dimming them, while the taken
  // mark at 8 stays above it.
  cell->bg = W::Box("bg", t, {0, 0}, {136, 108}, kCover, 7)->gameObject();
  cell->spriteGet = Mark("spriteGet", t, {0, -36}, {110, 28}, "\u2713 TAKEN", 8);
}

void DailyBonus(sv::GameObject& root) {
  // Today's cell stands out in gold; the other days keep the plain cell.
  auto atlas = sv::UIAtlas::Get("Shell");
  // The two entries differ only in name and colour, so switching a cell between them keeps its
  // shape. They are added while the dialog is built, before its Setup creates cells that ask for
  // them.
  atlas->Add({"heisebutoummiaobaibian", 64, 64, 18, 18, 18, 18, W::kPanelDark});
  atlas->Add({"meiridenglu_beijing", 64, 64, 18, 18, 18, 18, sv::Color(0.62f, 0.42f, 0.1f)});
  sv::Transform* f = Frame(root, {560, 430}, "DAILY BONUS");
  auto* d = root.AddComponent<DialogDailyBonus>();
  d->dailyItem = {kBonusCell};
  // Origin of the first cell. DialogDailyBonus places cells 150 apart across and 120 apart down,
  // so the columns stand at -150, 0 and 150 and the rows at 95, -25 and -145. The seventh cell is
  // alone at the left of the last row, which leaves room for the buttons to its right.
  d->parent = W::Node("parent", f, {-150, 95})->transform();
  d->buttonCollcet = W::Button("buttonCollcet", f, {70, -150}, {150, 52}, W::kOrange, "CLAIM", 4,
                               d, "ClaimAction");
  // Takes the claim button's exact place; ReadDay shows one and hides the other.
  d->buttonCollected = Mark("buttonCollected", f, {70, -150}, {150, 52}, "CLAIMED", 4);
  W::Button("Close", f, {210, -150}, {110, 52}, W::kGrey, "CLOSE", 4, d, "Close");
}

void Field(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {560, 400}, "YOUR FIELD");
  auto* d = root.AddComponent<DialogField>();
  // Groups the field picture with the collect and level-up widgets, so that they can be hidden as
  // one. The level list and close buttons hang on the frame instead and stay visible without it.
  sv::GameObject* panel = W::Node("collectObj", f);
  d->collectObj = panel;
  sv::Transform* p = panel->transform();
  // The small and the large field have the same centre, so the diamond at depth 4 sits on either
  // of them.
  d->smallField = W::Box("smallField", p, {-140, 20}, {180, 140}, sv::Color(0.2f, 0.5f, 0.25f), 3)
                      ->gameObject();
  d->largeField = W::Box("largeField", p, {-140, 20}, {230, 170}, sv::Color(0.15f, 0.6f, 0.3f), 3)
                      ->gameObject();
  // A square box turned by 45 degrees makes the infield.
  W::Box("Diamond", p, {-140, 10}, {60, 60}, sv::Color(0.55f, 0.38f, 0.22f), 4)
      ->transform()->SetLocalEulerAngles({0, 0, 45});
  d->labelLevel = W::Text("labelLevel", p, {-140, -95}, 26, 220, W::kGold, 4);
  W::Text("DailyCaption", p, {130, 95}, 18, 220, kSoft, 4, "GEMS TODAY");
  d->labelCollectNum = W::Text("labelCollectNum", p, {130, 60}, 30, 200, sv::Color::white(), 4);
  d->buttonCollectObj = W::Button("buttonCollectObj", p, {130, 10}, {170, 50}, W::kOrange,
                                  "COLLECT", 4, d, "GetDailyAction");
  d->collectedObj = Mark("collectedObj", p, {130, 10}, {170, 50}, "COME BACK TOMORROW", 4);
  // The level-up button and its label share this node, so one switch hides both; the node sits at
  // its parent's origin, which keeps their coordinates those of the panel.
  sv::GameObject* levelUp = W::Node("levelUpObj", p);
  d->levelUpObj = levelUp;
  W::Button("LevelUp", levelUp->transform(), {130, -65}, {170, 50}, W::kBlue, "LEVEL UP", 4, d,
            "LevelUpAction");
  d->labelLevelUp = W::Text("labelLevelUp", levelUp->transform(), {130, -105}, 20, 170, W::kGold, 4);
  W::Button("Levels", f, {-140, -160}, {170, 46}, W::kPanelDark, "ALL LEVELS", 4, d, "ShowLevel");
  W::Button("Close", f, {130, -160}, {170, 46}, W::kGreen, "DONE", 4, d, "CloseAction");
}

void FieldRow(sv::GameObject& root) {
  auto* item = root.AddComponent<FieldItem>();
  W::Box("Back", root.transform(), {0, 0}, {300, 28}, W::kPanelDark, 3);
  item->level = W::Text("level", root.transform(), {-70, 0}, 18, 140, sv::Color::white(), 4);
  item->num = W::Text("num", root.transform(), {80, 0}, 18, 120, W::kGold, 4);
}

void FieldLevel(sv::GameObject& root) {
  sv::Transform* f = Frame(root, {380, 440}, "FIELD LEVELS");
  auto* d = root.AddComponent<DialogFieldLevel>();
  // Only the row's template name is stored here; no row exists until one is instantiated from it.
  d->fieldItem = {kFieldRow};
  d->height = 30;
  d->parent = W::Node("parent", f, {0, 140})->transform();
  W::Button("Close", f, {0, -185}, {150, 44}, W::kGreen, "OK", 4, d, "Close");
}

}  // namespace

// Has to run before anything instantiates one of these names. The three row and cell names are
// registered as well, because the dialogs look them up by name when they fill their lists.
void DailyDialogTemplates::Register() {
  sv::Templates::Register(kTaskRow, TaskRow);
  sv::Templates::Register(kBonusCell, BonusCell);
  sv::Templates::Register(kFieldRow, FieldRow);
  sv::Templates::Register(D::kDailyTask, DailyTask);
  sv::Templates::Register(D::kDailyBonus, DailyBonus);
  sv::Templates::Register(D::kField, Field);
  sv::Templates::Register(D::kFieldLevel, FieldLevel);
}

// Builds nothing: the manager receives template names, and a dialog is made when its name is
// instantiated.
void DailyDialogTemplates::Assign(ShellManager& shell) {
  shell.dialogDailyTask = {kDailyTask};
  shell.dialogDailyBonus = {kDailyBonus};
  shell.dialogField = {kField};
  shell.dialogFieldLevel = {kFieldLevel};
}

}  // namespace baseball
