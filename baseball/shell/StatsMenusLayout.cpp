/*
 * Builds the node trees of the three statistics menus in code and hands the menus to the shell.
 * Build first registers the row templates under fixed names, then makes each menu through Menu,
 * which adds the panel, fades, state controller and header tab they share. The menus receive
 * template names rather than objects, and use them to instantiate rows when they refresh. The club
 * list gets one vertical table, while the two player menus get a pair of linked grids.
 */
#include "baseball/shell/StatsMenusLayout.h"

#include <string>

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "baseball/foundation/ui/UIXTable.h"
#include "baseball/shell/ShellHeader.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/StatsBatterMenu.h"
#include "baseball/shell/StatsPitcherMenu.h"
#include "baseball/shell/StatsTeamItem.h"
#include "baseball/shell/StatsTeamMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kRow(0.16f, 0.24f, 0.42f);
const sv::Color kSoft(0.8f, 0.86f, 1.0f);

// The statistics area below the header tabs: a clipped panel 780 wide, from y 125 to -225.
constexpr float kAreaY = -50;
constexpr float kAreaHeight = 350;
// The player tables: the name column, then twelve statistic columns.
constexpr float kNameX = -335, kFirstColumnX = -243, kColumnSpacing = 55, kRowSpacing = 30;
// The first cell's background sits 453 to its right: the bar is drawn back over the whole row.
constexpr float kRowBgOffset = 453;

// These names are the only link between RegisterTemplates and the template fields of the menus, so
// both sides use the same constants.
constexpr const char* kTeamTitle = "Shell/StatsTeamTitle";
constexpr const char* kTeamData = "Shell/StatsTeamData";
constexpr const char* kLeftHeader = "Shell/StatsLeftHeader";
constexpr const char* kLeft = "Shell/StatsLeft";
constexpr const char* kRightHeader = "Shell/StatsRightHeader";
constexpr const char* kRight = "Shell/StatsRight";
constexpr const char* kRowBg = "Shell/StatsRowBg";

// Children are placed relative to the area's middle: with a height of 350 the top edge is at local
// y 175 and the bottom edge at -175.
sv::GameObject* Area(const std::string& name, sv::Transform* parent, float width) {
  sv::GameObject* area = W::Node(name, parent, {0, kAreaY});
  auto* panel = area->AddComponent<sv::UIPanel>();
  panel->SetDepth(2);
  panel->SetClipping(sv::UIPanel::Clipping::SoftClip);
  panel->SetRect(0, 0, width, kAreaHeight);
  return area;
}

// Automatic resizing is turned off so that the given centre and size stay in force.
void Hit(sv::GameObject& obj, sv::Vector2 center, sv::Vector2 size) {
  auto* hit = obj.AddComponent<sv::UICollider>();
  hit->autoResize = false;
  hit->center = center;
  hit->size = size;
}

void RegisterTemplates() {
  sv::Templates::Register(kTeamTitle, [](sv::GameObject& root) {
    root.AddComponent<UIVTableItem>()->Height = 44;
    W::Box("Bar", root.transform(), {0, 0}, {520, 38}, W::kOrange, 3);
    W::Text("label", root.transform(), {0, 0}, 22, 480, sv::Color::white(), 4);
  });
  sv::Templates::Register(kTeamData, [](sv::GameObject& root) {
    root.AddComponent<UIVTableItem>()->Height = 34;
    auto* item = root.AddComponent<StatsTeamItem>();
    W::Box("Bar", root.transform(), {0, 0}, {500, 30}, kRow, 3);
    // The bar reaches from -250 to 250. The left label starts at -230 and the right label ends at
    // 230, so each text keeps 20 units from its edge.
    item->label1 = W::Text("label1", root.transform(), {-230, 0}, 20, 220, kSoft, 4);
    item->label1->SetPivot(sv::UIPivot::Left);
    item->label2 = W::Text("label2", root.transform(), {230, 0}, 20, 220, sv::Color::white(), 4);
    item->label2->SetPivot(sv::UIPivot::Right);
  });
  // The returned builder outlives this call, so it captures the width and colour by value.
  const auto cell = [](int width, const sv::Color& color) {
    return [width, color](sv::GameObject& root) {
      W::Text("label", root.transform(), {0, 0}, 17, width, color, 5);
    };
  };
  sv::Templates::Register(kLeftHeader, cell(108, W::kGold));
  sv::Templates::Register(kLeft, cell(108, sv::Color::white()));
  sv::Templates::Register(kRightHeader, cell(54, W::kGold));
  sv::Templates::Register(kRight, cell(54, sv::Color::white()));
  // The bar spans both grids: left is -335 - 55 = -390, right is -243 + 55 * 11 + 28 = 390, so it
  // is 780 wide around x 0. Its root ends up at -243 + 453 = 210, hence the box is shifted by -210
  // to bring it back to the middle.
  sv::Templates::Register(kRowBg, [](sv::GameObject& root) {
    const float left = kNameX - 55;
    const float right = kFirstColumnX + kColumnSpacing * (StatsColumns::kCount - 1) + 28;
    W::Box("Bar", root.transform(), {(left + right) / 2 - (kFirstColumnX + kRowBgOffset), 0},
           {right - left, kRowSpacing - 4}, kRow, 3);
  });
}

StatsTeamMenu* TeamList(sv::GameObject& obj) {
  auto* menu = obj.AddComponent<StatsTeamMenu>();
  menu->titlePrefab = {kTeamTitle};
  menu->dataPrefab = {kTeamData};
  sv::GameObject* area = Area("List", obj.transform(), 540);
  auto* table = area->AddComponent<UIVTable>();
  table->top = W::Node("Top", area->transform(), {0, kAreaHeight / 2})->transform();
  table->bottom = W::Node("Bottom", area->transform(), {0, -kAreaHeight / 2})->transform();
  Hit(*area, {0, 0}, {540, kAreaHeight});
  menu->table = table;
  return menu;
}

// The centre node marks the first cell, 18 below the top edge, and the negative vertical spacing
// makes later rows run downwards. The hit area starts 30 to the left of the first cell's centre:
// for the right grid, x -243 and width 660 give a span from -273 to 387.
UIXTable* Grid(const std::string& name, sv::Transform* parent, float x, float width) {
  sv::GameObject* obj = W::Node(name, parent);
  auto* grid = obj->AddComponent<UIXTable>();
  grid->center = W::Node("Center", obj->transform(), {x, kAreaHeight / 2 - 18})->transform();
  grid->spacingX = static_cast<int>(kColumnSpacing);
  grid->spacingY = -static_cast<int>(kRowSpacing);
  grid->scrollX = false;
  grid->RowSelection = true;
  Hit(*obj, {x + width / 2 - 30, 0}, {width, kAreaHeight});
  return grid;
}

void PlayerTable(StatsPlayerMenu& menu) {
  menu.statsPlayerLeftRowHeaderItem = {kLeftHeader};
  menu.statsPlayerLeftRowItem = {kLeft};
  menu.statsPlayerRightRowHeaderItem = {kRightHeader};
  menu.statsPlayerRightRowItem = {kRight};
  menu.titleBg = {kRowBg};
  sv::GameObject* area = Area("Table", menu.transform(), 790);
  menu.LeftTable = Grid("LeftTable", area->transform(), kNameX, 110);
  menu.RightTable = Grid("RightTable", area->transform(), kFirstColumnX,
                         kColumnSpacing * StatsColumns::kCount);
  // Each grid needs a reference to the other, so the links are set once both exist.
  menu.LeftTable->alongside = menu.RightTable;
  menu.RightTable->alongside = menu.LeftTable;
}

// The choice is made at compile time because the branches do not fit both kinds of menu: TeamList
// returns a StatsTeamMenu, while PlayerTable takes a StatsPlayerMenu.
template <class M>
M* Menu(const std::string& name, sv::Transform* parent, ShellHeader* header, int tab) {
  sv::GameObject* obj = W::Node(name, parent);
  M* menu = nullptr;
  if constexpr (std::is_same_v<M, StatsTeamMenu>) {
    menu = TeamList(*obj);
  } else {
    menu = obj->AddComponent<M>();
    PlayerTable(*menu);
  }
  obj->AddComponent<sv::UIPanel>()->SetDepth(1);
  W::AddFades(*obj, 0.2f);
  auto* c = obj->AddComponent<ControlStateController>();
  c->modifyActiveStateOfTweeners = true;
  menu->mainController = c;
  menu->header = header;
  menu->headerIndex = tab;
  return menu;
}

}  // namespace

// Templates are registered before the menus that name them. The last argument of Menu is the
// header tab, here 1 to 3 in the order teams, batters, pitchers.
void StatsMenusLayout::Build(sv::Transform* parent, ShellManager& shell, ShellHeader* header) {
  RegisterTemplates();
  shell.statsTeams = Menu<StatsTeamMenu>("StatsTeamMenu", parent, header, 1);
  shell.statsBatters = Menu<StatsBatterMenu>("StatsBatterMenu", parent, header, 2);
  shell.statsPitchers = Menu<StatsPitcherMenu>("StatsPitcherMenu", parent, header, 3);
}

}  // namespace baseball
