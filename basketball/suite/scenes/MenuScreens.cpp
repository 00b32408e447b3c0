/*
 * Builds the menu scene: camera, canvas, and one hidden page for each menu. A MenuSceneCore on the
 * canvas holds the pages and is the target of the navigation buttons, which name its methods as
 * text, while the single-player page handles its own mode buttons. Build therefore makes the
 * MenuSceneCore first, gives it a PanelManager, and then fills its page fields one by one.
 */
#include "basketball/suite/scenes/MenuScreens.h"

#include <string>

#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/screens/MatchMenus.h"
#include "basketball/suite/screens/MenuSceneCore.h"
#include "basketball/suite/screens/MissionsScreen.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "basketball/suite/screens/ShopScreen.h"
#include "basketball/suite/screens/SinglePlayerPage.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Color;
using sv::Vector2;

const Color kBackdrop{0.16f, 0.18f, 0.26f};
const Color kGo{0.9f, 0.45f, 0.1f};

// Unlike a court's panels this has no window or dimming, just a full-screen cover with a title. It
// is returned hidden, so nothing shows until a page is opened.
sv::GameObject& Panel(const char* name, sv::Transform& canvas, const char* title) {
  sv::RectTransform& cover = CanvasKit::Cover(name, canvas);
  SuiteUi::Label("Title", *cover.transform(), title, {500, 80}, {0, 390}, 46, SuiteUi::kGold);
  cover.gameObject()->SetActive(false);
  return *cover.gameObject();
}

// Both balances, top of the main menu.
void Wallet(sv::Transform& panel) {
  // The bar's component gets both balance texts, which start at "0"; the captions are fixed and
  // need no reference.
  auto& bar = *CanvasKit::Box("MoneyBar", panel, {500, 50}, {0, 300}).gameObject()->AddComponent<MoneyBarCore>();
  const Color cash = SuiteUi::kCash;
  bar._coinText = &SuiteUi::Label("Coins", *bar.transform(), "0", {240, 50}, {-125, 0}, 30, SuiteUi::kGold);
  bar._cashText = &SuiteUi::Label("Cash", *bar.transform(), "0", {240, 50}, {125, 0}, 30, cash);
  SuiteUi::Label("CoinsCaption", *bar.transform(), "COINS", {240, 30}, {-125, -36}, 20, SuiteUi::kGold);
  SuiteUi::Label("CashCaption", *bar.transform(), "CASH", {240, 30}, {125, -36}, 20, cash);
}

sv::GameObject& MainMenu(sv::Transform& canvas, MenuSceneCore& menu) {
  sv::GameObject& panel = Panel("MainMenu", canvas, "BASKETBALL SUITE");
  panel.AddComponent<MainMenuCore>();
  Wallet(*panel.transform());
  sv::Transform& on = *panel.transform();
  CanvasKit::MakeButton("SinglePlayer", on, "SINGLE PLAYER", kGo, {400, 90}, {0, 60}, menu, "OpenSinglePlayer");
  CanvasKit::MakeButton("ShopButton", on, "BALL SHOP", SuiteUi::kBlue, {400, 90}, {0, -60}, menu, "OpenShop");
  CanvasKit::MakeButton("Rank", on, "RANKING", SuiteUi::kQuit, {400, 90}, {0, -180}, menu, "gPlusRank");
  CanvasKit::MakeButton("MissionsButton", on, "MISSIONS", SuiteUi::kBlue, {400, 90}, {0, -300}, menu, "OpenMissions");
  return panel;
}

// One row a mode: its button and its best score beside it.
sv::GameObject& SinglePlayer(sv::Transform& canvas, MenuSceneCore& menu) {
  sv::GameObject& panel = Panel("SinglePlayer", canvas, "SINGLE PLAYER");
  auto& page = *panel.AddComponent<SinglePlayerPage>();
  sv::Transform& on = *panel.transform();
  SuiteUi::Label("BestCaption", on, "BEST", {120, 40}, {170, 320}, 26, SuiteUi::kGold);
  for (int i = 0; i < SinglePlayerPage::kModes; ++i) {
    // Rows go down in steps of 95: mode 0 is at 250, mode 1 at 155, mode 2 at 60. The button and
    // the record share y, which keeps them on one line.
    const float y = 250 - 95.0f * static_cast<float>(i);
    const SinglePlayerPage::ModeButton& mode = SinglePlayerPage::kButtons[i];
    // The method's name serves as the button's object name as well as the call, and the target is
    // the page. Back, below, goes to the menu instead, because changing pages is its job.
    CanvasKit::MakeButton(mode.method, on, mode.caption, kGo, {320, 80}, {-70, y}, page, mode.method);
    // records uses the same index as kButtons, so reordering that table moves the button and its
    // record together.
    page.records[i] = &SuiteUi::Label(std::string("Best") + mode.caption, on, "0", {120, 80}, {170, y}, 34);
  }
  CanvasKit::MakeButton("Back", on, "BACK", SuiteUi::kQuit, {300, 80}, {0, -380}, menu, "OpenMain");
  return panel;
}

}  // namespace

void MenuScreens::Build(sv::Scene&) {
  // Makes the global object when this is the first suite scene to load; the pages built below can
  // then count on it.
  SuiteGlobal::Ensure();
  hub::CasualStage::View({0, 2, -6}, {0, 1.5f, 0}, 60, kBackdrop);
  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& menu = *canvas.gameObject()->AddComponent<MenuSceneCore>();
  menu._menuManager = sv::GameObject::Create("MenuManager")->AddComponent<PanelManager>();
  menu._mainMenu = &MainMenu(canvas, menu);
  menu._singlePlayerMenu = &SinglePlayer(canvas, menu);
  menu._shopMenu = &ShopScreen::Build(canvas);
  MatchMenus::Build(canvas, menu);
  menu._missionsMenu = &MissionsScreen::Build(canvas, menu);
}

}  // namespace suite
