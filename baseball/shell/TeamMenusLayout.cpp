/*
 * Builds the batter and pitcher roster menus and the templates they rely on: list rows, section
 * titles, the swap dialog and the player card. Build registers the template functions first and
 * then creates the two menus, which know their rows by template name. Each template function adds
 * the component that drives the object, places the widgets and stores them in the component's
 * fields. The swap dialog reuses the roster's title row, and one layout function serves both its
 * list rows and the fixed row at its top.
 */
#include "baseball/shell/TeamMenusLayout.h"

#include <string>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "baseball/shell/DialogPlayerInfo.h"
#include "baseball/shell/DialogSwapPlayer.h"
#include "baseball/shell/PlayerRatingLayout.h"
#include "baseball/shell/ShellDialogTemplates.h"
#include "baseball/shell/ShellHeader.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/StatsTeamItem.h"
#include "baseball/shell/TeamMenu.h"
#include "baseball/shell/TeamRosterItem.h"
#include "baseball/shell/TeamRosterSectionTitleItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/UIForwardEvents.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kRow(0.16f, 0.24f, 0.42f);
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
constexpr int kDialogDepth = 20;
// The roster list below the header tabs, down to the bottom of the screen.
constexpr float kListY = -58, kListWidth = 760, kListHeight = 348;
constexpr float kRowWidth = 748, kRowHeight = 84;

sv::Transform* ListRow(sv::GameObject& root, sv::Vector2 size) {
  // The item's Height and the block take the same size, so the space a row claims in the list
  // agrees with the area it covers.
  root.AddComponent<UIVTableItem>()->Height = size.y;
  root.AddComponent<sv::UIForwardEvents>();
  W::Block(root, size);
  return root.transform();
}

// A flash over the row that fades out whenever its controller brings it in. Its tween group is
// its own, so that the menu's bring-in never plays it.
constexpr int kFlashGroup = 5;

ControlStateController* Highlight(const std::string& name, sv::Transform* t, const sv::Color& color) {
  sv::UISprite* flash = W::Box(name, t, {0, 0}, {kRowWidth, kRowHeight - 8}, color, 3);
  // The flash starts fully transparent with its tween switched off, so a new row shows no colour.
  // When played, the alpha runs from 0.7 down to 0 in 1.2 seconds, which leaves it invisible
  // again.
  flash->SetAlpha(0);
  auto* fade = flash->gameObject()->AddComponent<sv::TweenAlpha>();
  fade->tweenGroup = kFlashGroup;
  fade->from = 0.7f;
  fade->to = 0;
  fade->duration = 1.2f;
  fade->SetEnabled(false);
  auto* c = flash->gameObject()->AddComponent<ControlStateController>();
  c->spicalState = true;
  c->bringInTweenGroup = kFlashGroup;
  // The dismiss group is 6, which the tween here does not belong to, so dismissing the controller
  // does not replay the flash.
  c->dismissTweenGroup = kFlashGroup + 1;
  c->findTweenersInChildren = false;
  return c;
}

// The pill lies at depth 3 and its text at 4. The label is returned so that the caller can store
// it in its item.
sv::Ref<sv::UILabel> SlotPill(sv::Transform* t, sv::Vector2 at) {
  W::Box("SlotBack", t, at, {58, 34}, W::kNavy, 3, "pill");
  return W::Text("labelRosterPosition", t, at, 17, 52, W::kGold, 4);
}

void RosterRow(sv::GameObject& root) {
  sv::Transform* t = ListRow(root, {kRowWidth, kRowHeight});
  auto* item = root.AddComponent<TeamRosterItem>();
  W::Box("Bg", t, {0, 0}, {kRowWidth, kRowHeight - 8}, kRow, 2);
  // TeamMenu::SwapPlayers replays these: green on the row that now shows the chosen player, orange
  // on the row that takes the replaced one.
  item->SwapInAnimationController = Highlight("SwapIn", t, W::kGreen);
  item->SwapOutAnimationController = Highlight("SwapOut", t, W::kOrange);
  item->labelRosterPosition = SlotPill(t, {-336, 0});
  PlayerRatingLayout::Portrait(item->block, t, {-274, 0}, 66, 4);
  PlayerRatingLayout::Identity(item->block, t, {-236, 0}, 180, 1, 4);
  PlayerRatingLayout::Ratings(item->block, t, {-20, 0}, 64, 1, 4);
  // The buttons are 76 wide and 82 apart, which leaves 6 units between them. The right one ends at
  // 332 + 38 = 370, just inside the row's edge at 374.
  W::Button("Info", t, {250, 0}, {76, 44}, W::kBlue, "INFO", 4, item, "InfoAction");
  W::Button("Swap", t, {332, 0}, {76, 44}, W::kOrange, "SWAP", 4, item, "SwapAction");
}

void TitleRow(sv::GameObject& root) {
  sv::Transform* t = ListRow(root, {kRowWidth, 40});
  auto* title = root.AddComponent<TeamRosterSectionTitleItem>();
  W::Box("Bar", t, {0, 0}, {kRowWidth, 34}, W::kPanelDark, 2);
  title->label = W::Text("label", t, {0, 0}, 20, 500, W::kGold, 3);
}

// A swap row is `width` wide; the chooser button sits at its right end.
void SwapRow(PlayerSwapItem& item, sv::Transform* t, float width) {
  W::Box("Bg", t, {0, 0}, {width, 70}, kRow, 2);
  // Positions are counted from the left edge, so they follow the width. At 680 the edge is -340,
  // the pill stands at -304 and the button at 340 - 56 = 284, ending 8 units short of the right
  // edge.
  const float left = -width / 2;
  item.labelRosterPosition = SlotPill(t, {left + 36, 0});
  PlayerRatingLayout::Portrait(item.block, t, {left + 94, 0}, 60, 4);
  PlayerRatingLayout::Identity(item.block, t, {left + 128, 0}, 180, 1, 4);
  PlayerRatingLayout::Ratings(item.block, t, {left + 340, 0}, 60, 1, 4);
  item.buttonChange =
      W::Button("buttonChange", t, {-left - 56, 0}, {96, 44}, W::kGreen, "CHOOSE", 4, &item, "SwapAction");
}

void SwapItem(sv::GameObject& root) {
  // The row is 76 high and SwapRow's background 70, so neighbouring rows are 6 units apart.
  sv::Transform* t = ListRow(root, {680, 76});
  SwapRow(*root.AddComponent<PlayerSwapItem>(), t, 680);
}

void SwapPlayer(sv::GameObject& root) {
  sv::Transform* f = ShellDialogTemplates::Frame(root, {720, 440}, "SWAP PLAYER");
  auto* d = root.AddComponent<DialogSwapPlayer>();
  d->rosterItemPrefab = {TeamMenusLayout::kSwapItem};
  d->rosterTitlePrefab = {TeamMenusLayout::kRosterTitle};
  sv::GameObject* top = W::Node("player", f, {0, 122});
  d->player = top->AddComponent<PlayerSwapItem>();
  SwapRow(*d->player, top->transform(), 680);
  // The top row shows the player being replaced, who cannot be chosen, so its button is hidden and
  // the "REPLACING" text takes that place.
  d->player->buttonChange->SetActive(false);
  W::Text("Replacing", top->transform(), {270, 0}, 16, 120, kSoft, 4, "REPLACING");
  // The list is drawn one step above the dialog's depth. At 244 high it has room for about three
  // rows of 76, and the rest are reached by scrolling.
  d->table = W::ScrollList(f, {0, -44}, {690, 244}, kDialogDepth + 1);
  W::Button("Close", f, {0, -194}, {180, 44}, W::kGrey, "CANCEL", 4, d, "CloseAction");
}

void StatCell(sv::GameObject& root) {
  // A stat cell is placed under the card's parent node and not in a scrolling table, so it does
  // without the table item that ListRow adds.
  auto* item = root.AddComponent<StatsTeamItem>();
  W::Box("Bg", root.transform(), {0, 0}, {DialogPlayerInfo::kCellWidth - 8, DialogPlayerInfo::kCellHeight - 6},
         kRow, 3);
  item->label1 = W::Text("label1", root.transform(), {0, 10}, 14, 130, kSoft, 4);
  item->label2 = W::Text("label2", root.transform(), {0, -9}, 19, 130, sv::Color::white(), 4);
}

void PlayerInfo(sv::GameObject& root) {
  sv::Transform* f = ShellDialogTemplates::Frame(root, {640, 440}, "PLAYER CARD");
  auto* d = root.AddComponent<DialogPlayerInfo>();
  PlayerRatingLayout::Portrait(d->block, f, {-240, 100}, 110, 4);
  PlayerRatingLayout::Identity(d->block, f, {-178, 106}, 230, 1.15f, 4);
  PlayerRatingLayout::Ratings(d->block, f, {90, 106}, 66, 1.1f, 4);
  d->pitchType = W::Text("pitchType", f, {0, 36}, 17, 560, W::kGold, 4);
  d->dataPrefab = {TeamMenusLayout::kStatCell};
  // The cells' parent lies one cell width left of the card's centre, so a change to kCellWidth
  // moves the whole group as well as resizing the cells.
  d->parent = W::Node("parent", f, {-DialogPlayerInfo::kCellWidth, 4})->transform();
  W::Button("Close", f, {0, -195}, {180, 42}, W::kOrange, "CLOSE", 4, d, "CloseAction");
}

void RegisterTemplates(ShellManager& shell) {
  sv::Templates::Register(TeamMenusLayout::kRosterItem, RosterRow);
  sv::Templates::Register(TeamMenusLayout::kRosterTitle, TitleRow);
  sv::Templates::Register(TeamMenusLayout::kSwapItem, SwapItem);
  sv::Templates::Register(TeamMenusLayout::kSwapPlayer, SwapPlayer);
  sv::Templates::Register(TeamMenusLayout::kStatCell, StatCell);
  sv::Templates::Register(TeamMenusLayout::kPlayerInfo, PlayerInfo);
  // The shell receives the two dialogs as template names, not as objects; the names must be the
  // ones registered above.
  shell.dialogSwapPlayer = {TeamMenusLayout::kSwapPlayer};
  shell.dialogPlayerInfo = {TeamMenusLayout::kPlayerInfo};
}

// Both menus get the same row templates and list area and differ in their type, name and header
// tab. M has to offer the fields set here, which TeamMenu and its base supply.
template <class M>
M* Menu(const std::string& name, sv::Transform* parent, ShellHeader* header, int tab) {
  sv::GameObject* obj = W::Node(name, parent);
  auto* menu = obj->AddComponent<M>();
  menu->header = header;
  menu->headerIndex = tab;
  menu->rosterItemPrefab = {TeamMenusLayout::kRosterItem};
  menu->rosterTitlePrefab = {TeamMenusLayout::kRosterTitle};
  menu->table = W::ScrollList(obj->transform(), {0, kListY}, {kListWidth, kListHeight}, 2);
  return menu;
}

}  // namespace

// Batters go under header tab 0 and pitchers under tab 1. The braces evaluate left to right, so
// the batters' node is created first.
std::pair<TeamBattersMenu*, TeamPitchersMenu*> TeamMenusLayout::Build(sv::Transform* parent,
                                                                      ShellManager& shell,
                                                                      ShellHeader* header) {
  RegisterTemplates(shell);
  return {Menu<TeamBattersMenu>("TeamBatters", parent, header, 0),
          Menu<TeamPitchersMenu>("TeamPitchers", parent, header, 1)};
}

}  // namespace baseball
