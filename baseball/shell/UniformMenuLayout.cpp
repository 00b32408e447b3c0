/*
 * Builds the widget trees of the uniform and bat browser and of the coach upgrades list, and
 * stores the created widgets in the menus' fields. BuildUniforms puts together the mode tabs, the
 * clipped picture grid and the info panel, and binds each button to a menu method by its name. The
 * repeated pieces, a uniform, a bat and an upgrade row, are template functions that fill a fresh
 * object. The menus hold only the templates' keys, so RegisterTemplates has to run before any of
 * them is created.
 */
#include "baseball/shell/UniformMenuLayout.h"

#include "baseball/shell/ShellHeader.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/StoreMenusLayout.h"
#include "baseball/shell/TeamUniformMenu.h"
#include "baseball/shell/TeamUpgradesMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
// These keys are used twice, in RegisterTemplates and in the menus' prefab fields, and both uses
// must agree for a template to be found.
constexpr const char* kUniform = "UniformItem";
constexpr const char* kBat = "BatItem";
constexpr const char* kUpgrade = "UpgradeItem";
constexpr float kRowWidth = 760;
// The pictures' area, left of the info panel.
const sv::Vector2 kPictures{-135, -50};
// The info panel is 250 wide, so it spans x 137 to 387. The right arrow, centred at -135 + 230 =
// 95 and 50 wide, ends at 120 and stays clear of it.
constexpr float kPanelX = 262;

sv::UITexture* Picture(const std::string& name, sv::Transform* t, sv::Vector2 at, sv::Vector2 size) {
  auto* picture = W::Node(name, t, at)->AddComponent<sv::UITexture>();
  picture->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  // Depth 5 puts a picture above the selection frame, whose two boxes use 3 and 4.
  picture->SetDepth(5);
  return picture;
}

void UniformPicture(sv::GameObject& obj) {
  auto* item = obj.AddComponent<UniformItem>();
  item->texture = Picture("texture", obj.transform(), {0, 0}, {130, 130});
}

void BatPicture(sv::GameObject& obj) {
  auto* item = obj.AddComponent<BatItem>();
  item->texture = Picture("texture", obj.transform(), {0, 0}, {56, 170});
}

// A mode tab: its lit and unlit faces, which the menu's mode marks switch.
void ModeTab(sv::Transform* t, const std::string& text, float x, TeamUniformMenu& menu,
             const std::string& method, sv::Ref<sv::GameObject>& lit, sv::Ref<sv::GameObject>& unlit) {
  sv::GameObject* tab = W::Node(text, t, {x, 104});
  // Both faces fill the same place at the same depth, so only one of them should be active at a
  // time. They are handed back through the reference parameters for the menu to switch.
  unlit = W::Box("Off", tab->transform(), {0, 0}, {170, 36}, W::kPanelDark, 3)->gameObject();
  lit = W::Box("On", tab->transform(), {0, 0}, {170, 36}, W::kOrange, 3)->gameObject();
  W::Text("Label", tab->transform(), {0, 0}, 18, 150, sv::Color::white(), 4, text);
  W::Block(*tab, {170, 36});
  W::Bind(*tab, &menu, method);
}

void Grid(TeamUniformMenu& menu, sv::Transform* t) {
  sv::GameObject* area = W::Node("Pictures", t, kPictures);
  auto* clip = area->AddComponent<sv::UIPanel>();
  // The clip cuts pictures that slide out of the 400 by 300 area. With a spacing of 160, the
  // neighbours of a centred uniform cover 95 to 225 on each side, so their outer 25 units fall
  // beyond the edge at 200.
  clip->SetDepth(2);
  clip->SetClipping(sv::UIPanel::Clipping::SoftClip);
  clip->SetRect(0, 0, 400, 300);
  // A gold box with a dark one 8 units smaller on top leaves a gold border 4 units wide. Neither
  // moves with the table, so the frame stays in the middle while the pictures scroll.
  W::Box("Selection", area->transform(), {0, 0}, {150, 200}, W::kGold, 3);
  W::Box("SelectionInside", area->transform(), {0, 0}, {142, 192}, W::kPanelDark, 4);
  auto* grid = W::Node("table", area->transform())->AddComponent<UIXTable>();
  grid->center = W::Node("Center", area->transform())->transform();
  grid->spacingX = 160;
  grid->scrollY = false;
  W::Block(*grid->gameObject(), {400, 300});
  menu.table = grid;
  // The lowest tier's single pictures, in the frame, drawn with the grid's panel.
  menu.textureUniform = Picture("textureUniform", area->transform(), {0, 0}, {130, 130});
  menu.textureBat = Picture("textureBat", area->transform(), {0, 0}, {56, 170});
  menu.textureBat->transform()->SetLocalEulerAngles({0, 0, 25});
  // Both single pictures sit at the grid's centre, so they start hidden to keep the middle of the
  // grid free.
  menu.textureUniform->gameObject()->SetActive(false);
  menu.textureBat->gameObject()->SetActive(false);
  // The arrows hang from the menu and not from the clipped area: their centres are 230 from its
  // middle, past its half width of 200, and the clip would cut them away.
  menu.leftButton = W::Button("leftButton", t, {kPictures.x - 230, kPictures.y}, {50, 64}, W::kBlue,
                              "\u25C0", 6, &menu, "OnLeftClick");
  menu.rightButton = W::Button("rightButton", t, {kPictures.x + 230, kPictures.y}, {50, 64}, W::kBlue,
                               "\u25B6", 6, &menu, "OnRightClick");
}

// A bonus of the selected bat: caption, a bar filled in tenths and the figure.
sv::GameObject* BonusRow(sv::Transform* t, const std::string& caption, float y, sv::Ref<sv::UISprite>& bar,
                         sv::Ref<sv::UILabel>& figure) {
  sv::GameObject* row = W::Node(caption, t, {kPanelX, y});
  W::Text("Caption", row->transform(), {-80, 0}, 16, 80, kSoft, 4, caption);
  W::Box("Back", row->transform(), {10, 0}, {100, 14}, W::kNavy, 4, "white");
  bar = W::Box("Bar", row->transform(), {10, 0}, {100, 14}, W::kGreen, 5, "white");
  // A filled sprite shows part of itself by its fill amount, so the bar can grow over the dark
  // back without being resized. The row is returned so that the menu can switch caption, bar and
  // figure as one.
  bar->SetType(sv::UISprite::Type::Filled);
  figure = W::Text("Figure", row->transform(), {90, 0}, 20, 50, sv::Color::white(), 4);
  return row;
}

void InfoPanel(TeamUniformMenu& menu, sv::Transform* t) {
  W::Box("Panel", t, {kPanelX, -50}, {250, 320}, W::kPanel, 2);
  // Objects in active belong to the uniform mode and those in UnActive to the bat mode. The two
  // titles share one place, as do the two hints, so one set has to be off while the other is on.
  menu.active[2] = W::Text("UniformTitle", t, {kPanelX, 84}, 24, 220, W::kGold, 4, "UNIFORMS")->gameObject();
  menu.UnActive[2] = W::Text("BatTitle", t, {kPanelX, 84}, 24, 220, W::kGold, 4, "BATS")->gameObject();
  menu.active[3] = W::Text("UniformHint", t, {kPanelX, 44}, 15, 220, kSoft, 4,
                           "Dress your team in the colours you like.", 2)->gameObject();
  menu.UnActive[3] = W::Text("BatHint", t, {kPanelX, 44}, 15, 220, kSoft, 4,
                             "A better bat adds power and hitting to every batter.", 2)->gameObject();
  menu.batArm = BonusRow(t, "POWER", 0, menu.spriteArm, menu.labelArm);
  menu.batHit = BonusRow(t, "HIT", -34, menu.spriteHit, menu.labelHit);
  // Buy, wear, current and lock are stacked at this one place and size, so the menu should show
  // one of them at a time.
  const sv::Vector2 at{kPanelX, -160};
  const sv::Vector2 size{200, 56};
  sv::GameObject* buy = W::Button("BuyButton", t, at, size, W::kGreen, "", 4, &menu, "BuyClick");
  // The money and gem icons also share a spot, since a price is in one currency or the other.
  menu.spriteMoney = W::Box("spriteMoney", buy->transform(), {-70, 0}, {28, 28}, sv::Color::white(), 8, "jinbi")->gameObject();
  menu.spriteGem = W::Box("spriteGem", buy->transform(), {-70, 0}, {28, 28}, sv::Color::white(), 8, "chouma")->gameObject();
  menu.price = W::Text("price", buy->transform(), {14, 0}, 24, 140, sv::Color::white(), 8);
  menu.BuyButton = buy;
  menu.WearButton = W::Button("WearButton", t, at, size, W::kBlue, "WEAR", 4, &menu, "WearClick");
  // Current and lock are plain nodes with no method bound, so they only tell the player a state.
  sv::GameObject* current = W::Node("CurrentButton", t, at);
  W::Box("Face", current->transform(), {0, 0}, size, W::kGrey, 4);
  W::Text("Label", current->transform(), {0, 0}, 24, 180, sv::Color::white(), 5, "CURRENT");
  menu.CurrentButton = current;
  sv::GameObject* lock = W::Node("LockButton", t, at);
  W::Box("Face", lock->transform(), {0, 0}, size, W::kPanelDark, 4);
  menu.labelLock = W::Text("labelLock", lock->transform(), {0, 0}, 22, 180, W::kGold, 5);
  menu.LockButton = lock;
}

void UpgradeRow(sv::GameObject& row) {
  // The row is 96 high and its frame 90, which leaves a gap of 6 between neighbouring frames.
  W::ListRow(row, {kRowWidth, 96});
  sv::Transform* t = row.transform();
  W::Box("Frame", t, {0, 0}, {kRowWidth, 90}, W::kPanel, 1);
  // The component is added before the buttons because both buy buttons take it as the target of
  // their click.
  auto* item = row.AddComponent<UpgradeItem>();
  item->logo = W::Box("logo", t, {-335, 0}, {56, 56}, sv::Color::white(), 3, "daji");
  item->name = W::Text("name", t, {-180, 28}, 20, 230, W::kGold, 3);
  item->level = W::Text("level", t, {-180, 5}, 16, 230, sv::Color::white(), 3);
  W::Box("ScrollBack", t, {-180, -14}, {220, 10}, W::kNavy, 3, "white");
  item->scroll = W::Box("scroll", t, {-180, -14}, {220, 10}, W::kGold, 4, "white");
  item->scroll->SetType(sv::UISprite::Type::Filled);
  item->shortInfo = W::Text("shortInfo", t, {-180, -33}, 14, 230, kSoft, 3);
  W::Text("Now", t, {10, 24}, 13, 100, kSoft, 3, "NOW");
  item->nowNum = W::Text("nowNum", t, {10, 2}, 22, 100, sv::Color::white(), 3);
  item->addNum = W::Text("addNum", t, {10, -28}, 18, 100, W::kGreen, 3);
  // As a child of addNum, the caption moves and hides together with the figure.
  W::Text("Next", item->addNum->transform(), {-50, 0}, 12, 30, kSoft, 3, "NEXT");
  item->money1 = W::Button("money1", t, {200, 0}, {130, 50}, W::kGreen, "", 3, item, "BuyWithSoftCurrency");
  W::Box("icon", item->money1->transform(), {-45, 0}, {24, 24}, sv::Color::white(), 7, "jinbi");
  item->money = W::Text("money", item->money1->transform(), {12, 0}, 20, 84, sv::Color::white(), 7);
  item->money2 = W::Button("money2", t, {322, 0}, {100, 50}, W::kBlue, "", 3, item, "BuyWithHardCurrency");
  W::Box("icon", item->money2->transform(), {-32, 0}, {24, 24}, sv::Color::white(), 7, "chouma");
  item->gem = W::Text("gem", item->money2->transform(), {12, 0}, 20, 60, sv::Color::white(), 7);
  // The cover is centred between the two buy buttons. Its depth of 5 is below the prices and icons
  // at 7, so depth alone does not hide those.
  sv::GameObject* lock = W::Node("lockObj", t, {260, 0});
  W::Box("Cover", lock->transform(), {0, 0}, {230, 76}, W::kPanelDark, 5);
  item->labelLock = W::Text("labelLock", lock->transform(), {0, 0}, 20, 200, W::kGold, 6, "", 2);
  item->lockObj = lock;
}

}  // namespace

void UniformMenuLayout::RegisterTemplates() {
  sv::Templates::Register(kUniform, &UniformPicture);
  sv::Templates::Register(kBat, &BatPicture);
  sv::Templates::Register(kUpgrade, &UpgradeRow);
}

TeamUniformMenu* UniformMenuLayout::BuildUniforms(sv::Transform* parent, const std::string& name,
                                                  ShellHeader* header, int tab) {
  auto* menu = W::MenuUnder<TeamUniformMenu>(parent, name, header, tab);
  menu->uniformPrefab = {kUniform};
  menu->batPrefab = {kBat};
  sv::Transform* t = menu->transform();
  ModeTab(t, "UNIFORMS", -300, *menu, "UniformClick", menu->active[0], menu->UnActive[0]);
  // The last two arguments are swapped compared with the tab above: the bat tab is lit in bat
  // mode, so its lit face goes into UnActive and its unlit one into active.
  ModeTab(t, "BATS", -120, *menu, "BatClick", menu->UnActive[1], menu->active[1]);
  Grid(*menu, t);
  InfoPanel(*menu, t);
  return menu;
}

TeamUpgradesMenu* UniformMenuLayout::BuildUpgrades(sv::Transform* parent, const std::string& name,
                                                   ShellHeader* header, int tab) {
  auto* menu = W::MenuUnder<TeamUpgradesMenu>(parent, name, header, tab);
  menu->UpgradeItemPrefab = {kUpgrade};
  // Title rows use the template of StoreMenusLayout, which RegisterTemplates here does not
  // register.
  menu->TitleItemPrefab = {StoreMenusLayout::TitleTemplate};
  // The list is 780 wide for rows of 760, and its height of 350 shows about three and a half rows
  // of 96.
  menu->table = W::ScrollList(menu->transform(), {0, -55}, {780, 350}, 2);
  return menu;
}

}  // namespace baseball
