/*
 * Builds the three store screens and the first-draft panel out of ShellWidgets pieces.
 * RegisterTemplates ties each row name to a function that fills an empty row object, and Build
 * hands the same names to the menus as their prefabs, so a list can create its rows later. The row
 * functions add the item component, store the widgets in its fields and name the item's methods on
 * the buttons. Build also gives the finished menus to the shell and the panel to the tutorials
 * manager.
 */
#include "baseball/shell/StoreMenusLayout.h"

#include <string>

#include "baseball/shell/DraftItem.h"
#include "baseball/shell/ShellHeader.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "baseball/shell/StoreBoostsMenu.h"
#include "baseball/shell/StoreDraftMenu.h"
#include "baseball/shell/StoreFreeAgentsMenu.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
constexpr float kRowWidth = 760;
constexpr const char* kTitle = StoreMenusLayout::TitleTemplate;
constexpr const char* kDraft = "DraftItem";
constexpr const char* kTrade = "TradeItem";
constexpr const char* kBoost = "StoreBoostsItem";
constexpr const char* kPlayer = "FreePlayerItem";

// The panel is 6 units lower than the row, which leaves a gap between neighbouring rows: a draft
// row of 84 gets a panel of 78.
sv::Transform* Frame(sv::GameObject& row, float height, const sv::Color& color = W::kPanel) {
  W::ListRow(row, {kRowWidth, height});
  W::Box("Frame", row.transform(), {0, 0}, {kRowWidth, height - 6}, color, 1);
  return row.transform();
}

// A button whose face shows a currency icon and a figure; the figure's label is returned.
sv::UILabel* PriceButton(const std::string& name, sv::Transform* t, sv::Vector2 at, sv::Vector2 size,
                         const std::string& currency, sv::Component* target, const std::string& method) {
  // The icon is placed from the button's left edge and the figure gets the width less 44. A 96
  // wide button has its icon at -48 + 20 = -28 and 52 units for the figure; a 130 wide one has
  // them at -45 and 86.
  sv::GameObject* button = W::Button(name, t, at, size, W::kGreen, "", 3, target, method);
  W::Box("icon", button->transform(), {-size.x / 2 + 20, 0}, {24, 24}, sv::Color::white(), 7, currency);
  return W::Text("price", button->transform(), {12, 0}, 20, static_cast<int>(size.x - 44), sv::Color::white(), 7);
}

void TitleRow(sv::GameObject& row) {
  W::ListRow(row, {kRowWidth, 40});
  W::Box("Frame", row.transform(), {0, 0}, {kRowWidth, 36}, W::kNavy, 1);
  W::Text("Label", row.transform(), {0, 0}, 20, 400, W::kGold, 3);
}

void DraftRow(sv::GameObject& row) {
  sv::Transform* t = Frame(row, 84);
  auto* item = row.AddComponent<DraftItem>();
  const sv::Color logos[] = {W::kGold, W::kOrange, W::kBlue, W::kGreen};
  const char* marks[] = {"A", "P", "S", "B"};
  // The four logos share one position, so they cover each other unless the item shows just one of
  // them. The colour and mark arrays have four entries, so item->logo must not grow beyond four
  // without them.
  for (size_t k = 0; k < item->logo.size(); ++k) {
    sv::GameObject* logo = W::Node("logo" + std::to_string(k), t, {-330, 0});
    W::Box("Badge", logo->transform(), {0, 0}, {62, 62}, logos[k], 2, "pill");
    W::Text("Mark", logo->transform(), {0, 0}, 30, 50, W::kNavy, 3, marks[k]);
    item->logo[k] = logo;
  }
  item->labelName = W::Text("labelName", t, {-110, 22}, 22, 340, W::kGold, 3);
  item->labelInfo = W::Text("labelInfo", t, {-110, 0}, 16, 340, sv::Color::white(), 3);
  item->labelYellow = W::Text("labelYellow", t, {-110, -24}, 15, 340, W::kOrange, 3);
  sv::GameObject* buy = W::Button("Buy", t, {275, 0}, {180, 56}, W::kGreen, "", 3, item, "BuyAction");
  item->spriteMoney = W::Box("spriteMoney", buy->transform(), {-58, 0}, {28, 28}, sv::Color::white(), 7, "jinbi");
  // The figure is a child of the money icon and is placed relative to it: -58 + 78 puts it 20
  // right of the button's centre. Moving the icon moves the figure too.
  item->labelNum = W::Text("labelNum", item->spriteMoney->transform(), {78, 0}, 22, 110, sv::Color::white(), 7);
  // This caption is centred on the same button as the icon and the figure, so showing it together
  // with them would overlap.
  item->labelButton = W::Text("labelButton", buy->transform(), {0, 0}, 22, 160, sv::Color::white(), 7);
}

void TradeRow(sv::GameObject& row) {
  sv::Transform* t = Frame(row, 72, sv::Color(0.4f, 0.3f, 0.12f));
  auto* item = row.AddComponent<TradeItem>();
  item->labelInfo = W::Text("labelInfo", t, {-90, 0}, 19, 520, sv::Color::white(), 3);
  W::Button("Trade", t, {275, 0}, {180, 52}, W::kOrange, "TRADE", 3, item, "TradeAction");
}

void BoostRow(sv::GameObject& row) {
  sv::Transform* t = Frame(row, 100);
  auto* item = row.AddComponent<StoreBoostsItem>();
  item->logo = W::Box("logo", t, {-330, 0}, {64, 64}, sv::Color::white(), 3, "bisaijuan");
  item->labelName = W::Text("labelName", t, {-150, 30}, 22, 280, W::kGold, 3);
  item->info = W::Text("info", t, {-150, 0}, 15, 280, sv::Color::white(), 3, "", 2);
  item->ownNum = W::Text("ownNum", t, {-150, -33}, 16, 280, kSoft, 3);
  const char* lots[] = {"x1", "x3", "x10"};
  const char* methods[] = {"BuySingle", "BuyTriple", "BuyTen"};
  // The lots, methods and price labels are matched by index: entry 1 is the "x3" lot, bought
  // through BuyTriple and priced in price2. A change to one array must be made in the others.
  sv::Ref<sv::UILabel>* prices[] = {&item->price1, &item->price2, &item->price3};
  for (size_t k = 0; k < 3; ++k) {
    // The columns stand at 70, 175 and 280. With buttons 96 wide, that leaves 9 units between
    // them.
    const float x = 70.0f + 105.0f * static_cast<float>(k);
    W::Text(std::string("lot") + lots[k], t, {x, 28}, 18, 90, kSoft, 3, lots[k]);
    *prices[k] = PriceButton(methods[k], t, {x, -12}, {96, 46}, "chouma", item, methods[k]);
  }
}

void Ratings(FreePlayerItem& item, sv::Transform* t) {
  RatingBlock& b = item.block;
  // The depths stack the portrait: outer frame at 2, inner background at 3, photo at 4. With equal
  // centres and sizes of 80, 72 and 64, a 4 unit rim of the layer below shows on each side.
  b.playerBg[0] = W::Box("playerBg0", t, {-335, 0}, {80, 80}, sv::Color::white(), 2, "kuang_3");
  b.playerBg[1] = W::Box("playerBg1", t, {-335, 0}, {72, 72}, sv::Color::white(), 3, "kuang_3_bg");
  auto* photo = W::Node("playerImg", t, {-335, 0})->AddComponent<sv::UITexture>();
  photo->SetDimensions(64, 64);
  photo->SetDepth(4);
  b.playerImg = photo;
  b.playerName = W::Text("playerName", t, {-210, 24}, 19, 140, sv::Color::white(), 3);
  b.labelPosition = W::Text("labelPosition", t, {-210, 0}, 16, 140, W::kGold, 3);
  for (size_t k = 0; k < b.stars.size(); ++k) {
    // Stars run to the right in steps of 22, at -254, -232, -210 and so on; being 18 wide, they
    // have 4 units between them.
    const sv::Vector2 at{-254.0f + 22.0f * static_cast<float>(k), -26};
    b.stars[k] = W::Box("star" + std::to_string(k), t, at, {18, 18}, sv::Color::white(), 3,
                        "qiudui_xingxing_bai");
  }
  for (size_t k = 0; k < b.label.size(); ++k) {
    const float x = -95.0f + 52.0f * static_cast<float>(k);
    // Object names count from 1 while the arrays count from 0, so b.label[0] is the object
    // "label1". Caption and figure share the same x, the caption 26 units above.
    b.label[k] = W::Text("label" + std::to_string(k + 1), t, {x, 14}, 13, 50, kSoft, 3);
    b.labelNum[k] = W::Text("labelNum" + std::to_string(k + 1), t, {x, -12}, 20, 50, sv::Color::white(), 3);
  }
}

void PlayerRow(sv::GameObject& row) {
  sv::Transform* t = Frame(row, 94);
  auto* item = row.AddComponent<FreePlayerItem>();
  Ratings(*item, t);
  // The order matters: FreePlayerItem::Set writes the gem price to price1 and the money price to
  // price2, so the first button must call the hard-currency method and the second the soft one.
  // The method strings must match the names in FreePlayerItem::Methods.
  item->price1 = PriceButton("BuyGems", t, {180, 0}, {110, 50}, "chouma", item, "BuyWithHardCurrency");
  item->price2 = PriceButton("BuyMoney", t, {310, 0}, {130, 50}, "jinbi", item, "BuyWithSoftCurrency");
}

// The first draft's panel: a hand-held free pick of the second pack.
void FirstDraftPanel(TutorialsManager& tutorials) {
  // The panel hangs under the tutorials manager and not under a store menu, so it does not depend
  // on a shop being in. It is built inactive and stays hidden until it is activated through
  // tutorials.draftItem.
  sv::GameObject* panel = W::Node("draftItem", tutorials.transform(), {0, 0});
  sv::Transform* t = panel->transform();
  W::Box("Border", t, {0, 0}, {468, 198}, W::kGold, 2);
  W::Box("Body", t, {0, 0}, {460, 190}, W::kPanel, 3);
  W::Text("Title", t, {0, 62}, 28, 420, W::kGold, 4, "YOUR FIRST DRAFT");
  W::Text("Text", t, {0, 8}, 20, 420, sv::Color::white(), 4,
          "You own a free pick of the PRO DRAFT. Open it to sign a new player!", 2);
  W::Button("Open", t, {0, -60}, {170, 50}, W::kOrange, "OPEN", 4, &tutorials, "DraftAction");
  panel->SetActive(false);
  tutorials.draftItem = panel;
}

}  // namespace

// These names must be registered before a list creates a row from them. The title row is
// registered under the public TitleTemplate name, so other lists can ask for it too.
void StoreMenusLayout::RegisterTemplates() {
  sv::Templates::Register(kTitle, &TitleRow);
  sv::Templates::Register(kDraft, &DraftRow);
  sv::Templates::Register(kTrade, &TradeRow);
  sv::Templates::Register(kBoost, &BoostRow);
  sv::Templates::Register(kPlayer, &PlayerRow);
}

// The last argument of MenuUnder gives the three menus the indexes 0, 1 and 2 under the store
// header. The lists of the two shops with tab buttons are 320 high and sit lower than the 350 high
// boosts list: their tops are at -68 + 160 = 92, and the tab buttons, centred at 104 and 34 high,
// reach down to 87.
void StoreMenusLayout::Build(sv::Transform* parent, ShellManager& shell, ShellHeader* store,
                             TutorialsManager& tutorials) {
  auto* draft = W::MenuUnder<StoreDraftMenu>(parent, "StoreDraftMenu", store, 0);
  draft->draftPrefab = {kDraft};
  draft->tradePrefab = {kTrade};
  draft->table = W::ScrollList(draft->transform(), {0, -68}, {780, 320}, 2);
  auto* boosts = W::MenuUnder<StoreBoostsMenu>(parent, "StoreBoostsMenu", store, 1);
  boosts->titlePrefab = {kTitle};
  boosts->boostsPrefab = {kBoost};
  boosts->table = W::ScrollList(boosts->transform(), {0, -55}, {780, 350}, 2);
  auto* free = W::MenuUnder<StoreFreeAgentsMenu>(parent, "StoreFreeAgentsMenu", store, 2);
  free->playerPrefab = {kPlayer};
  free->titilePrefab = {kTitle};
  free->table = W::ScrollList(free->transform(), {0, -68}, {780, 320}, 2);
  // The two shops share one pair of tab buttons, shown while either of them is in.
  sv::Transform* tabs = W::Node("ShopTabs", parent)->transform();
  sv::GameObject* packs = W::Button("buttonDraft", tabs, {-100, 104}, {190, 34}, W::kBlue,
                                    "DRAFT PACKS", 3, &shell, "StoreDraftPressed");
  sv::GameObject* agents = W::Button("buttonFree", tabs, {100, 104}, {190, 34}, W::kBlue,
                                     "FREE AGENTS", 3, &shell, "StoreFreeAgentsPressed");
  // Both buttons start hidden; a shop's OnEnter shows them. The two menus point at the same two
  // objects, so a change made through one menu is seen by the other.
  packs->SetActive(false);
  agents->SetActive(false);
  draft->buttonDraft = free->buttonDraft = packs;
  draft->buttonFree = free->buttonFree = agents;
  shell.storeDraftMenu = draft;
  shell.storeBoostsMenu = boosts;
  shell.storeFreeAgentsMenu = free;
  FirstDraftPanel(tutorials);
}

}  // namespace baseball
