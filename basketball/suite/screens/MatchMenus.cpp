/*
 * Builds the menu pages for classic and championship matches in code: the court lists, the
 * opponent searches, the bracket and the buttons that lead to them. MatchMenus::Build is the way
 * in; the helpers above it each create one page or widget and store pointers to its parts in the
 * component that drives it. Pages start hidden and are opened later through panel managers, with
 * MatchMenuLinks answering the main menu's buttons. Since pages refer to one another, the order in
 * which Build creates them matters.
 */
#include "basketball/suite/screens/MatchMenus.h"

#include <string>
#include <vector>

#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/CSMathLayer.h"
#include "basketball/suite/screens/CSMathPanel.h"
#include "basketball/suite/screens/CSPanelManager.h"
#include "basketball/suite/screens/CircularRolling.h"
#include "basketball/suite/screens/ClassicMatchPanel.h"
#include "basketball/suite/screens/MenuSceneCore.h"
#include "basketball/suite/screens/PageView.h"
#include "basketball/suite/screens/ScenePage.h"
#include "basketball/suite/screens/ScenePageManager.h"
#include "basketball/suite/screens/ShopScreen.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Color;
using sv::Vector2;

const Color kMatch{0.85f, 0.3f, 0.35f};
const Color kYou{0.5f, 0.8f, 1};
const Color kRival{0.95f, 0.45f, 0.4f};
const Color kBox{0.12f, 0.14f, 0.2f, 0.95f};
// Cards also derives its padding and height from this size, so a change here carries through to
// the page view.
constexpr Vector2 kCard{340, 520};
constexpr float kCardGap = 60;

sv::Text& Label(const std::string& name, sv::Transform& parent, const std::string& text, Vector2 size, Vector2 at,
                int fontSize, const Color& color = Color::white()) {
  return SuiteUi::Label(name, parent, text, size, at, fontSize, color);
}

// The page comes back inactive and already titled; callers go on adding children and components
// while it is hidden.
sv::GameObject& Panel(const std::string& name, sv::Transform& canvas, const std::string& title) {
  sv::RectTransform& cover = CanvasKit::Cover(name, canvas);
  Label("Title", *cover.transform(), title, {500, 80}, {0, 390}, 46, SuiteUi::kGold);
  cover.gameObject()->SetActive(false);
  return *cover.gameObject();
}

// A caption over an amount; answers the amount's label.
sv::Text& Amount(const std::string& name, sv::Transform& parent, const std::string& caption, Vector2 at, const Color& color) {
  // The two labels straddle the given point: for y = -100 the caption sits at -74 and the amount
  // at -106. The amount reads "0" until its owner sets it.
  Label(name + "Caption", parent, caption, {150, 28}, {at.x, at.y + 26}, 20, color);
  return Label(name, parent, "0", {150, 40}, {at.x, at.y - 6}, 30, SuiteUi::kGold);
}

// Registered as kCardTemplate by Build. It expects a root without a RectTransform, adds one, and
// hands the ScenePage both sides and the labels it has to fill; texts that depend on the court
// start empty or at "0".
void BuildCard(sv::GameObject& root) {
  auto& box = *root.AddComponent<sv::RectTransform>();
  box.SetSizeDelta(kCard);
  auto& page = *root.AddComponent<ScenePage>();
  CanvasKit::Fill(box, kBox, true);
  sv::RectTransform& front = CanvasKit::Cover("Front", *root.transform());
  page._frontSide = front.gameObject();
  page._frontImage = &CanvasKit::Fill(CanvasKit::Box("Picture", *front.transform(), {300, 200}, {0, 120}), Color::white(), false);
  page._titleText = &Label("CourtTitle", *front.transform(), "", {300, 60}, {0, 120}, 40);
  page._moneyCountText = &Amount("Prize", *front.transform(), "PRIZE", {0, -20}, SuiteUi::kGold);
  page._payText = &Amount("Fee", *front.transform(), "FEE", {-80, -100}, Color::white());
  page._onlineText = &Amount("Online", *front.transform(), "ONLINE", {80, -100}, SuiteUi::kCash);
  Label("Tap", *front.transform(), "TAP TO PLAY", {300, 30}, {0, -170}, 22, SuiteUi::kGold);
  // The click is bound by name to the ScenePage on this same card, so that component has to be
  // added before the button.
  CanvasKit::MakeButton("InfoButton", *front.transform(), "RULES", SuiteUi::kBlue, {140, 44}, {0, -225}, page, "TurnToBack");
  sv::RectTransform& back = CanvasKit::Cover("Back", *root.transform());
  page._backSide = back.gameObject();
  // Turned half round in the card, so it reads the right way once the card has turned to it.
  back.transform()->SetLocalEulerAngles({0, 180, 0});
  page._backImage = &CanvasKit::Fill(CanvasKit::Box("Picture", *back.transform(), {300, 120}, {0, 160}), Color::white(), false);
  Label("RulesTitle", *back.transform(), "RULES", {300, 50}, {0, 160}, 34);
  page._backPrizeText = &Amount("BackPrize", *back.transform(), "PRIZE", {0, 40}, SuiteUi::kGold);
  page._backDescText = &Label("Desc", *back.transform(), "", {300, 160}, {0, -90}, 24);
  // A fresh card shows its front only.
  back.gameObject()->SetActive(false);
}

// The five cards' page view, under the panel's title.
PageView& Cards(sv::Transform& panel) {
  sv::RectTransform& view = CanvasKit::Box("Cards", panel, {CanvasKit::kReferenceWidth, kCard.y + 40}, {0, 30});
  auto& scroll = *view.gameObject()->AddComponent<sv::ScrollRect>();
  scroll.vertical = false;
  sv::RectTransform& content = CanvasKit::Box("Content", *view.transform(), {CanvasKit::kReferenceWidth, kCard.y});
  auto& row = *content.gameObject()->AddComponent<sv::HorizontalLayoutGroup>();
  // Half the width left over beside one card goes on each side, (width - 340) / 2, so the first
  // and the last card can both rest in the middle of the view.
  const float side = (CanvasKit::kReferenceWidth - kCard.x) / 2;
  row.padding = {side, side, 0, 0};
  row.spacing = kCardGap;
  row.fitContent = true;
  row.childAlignment = sv::TextAnchor::MiddleLeft;
  scroll.content = &content;
  auto& pages = *view.gameObject()->AddComponent<PageView>();
  pages.content = content.transform();
  return pages;
}

// Works for both court lists because the two managers have the same field names; a further Manager
// type would need them too. The match page is passed in, so it must be built before the list.
template <class Manager>
Manager& CourtList(sv::GameObject& panel, MenuSceneCore& menu, MatchMenuLinks& links, sv::GameObject& match) {
  auto& cards = *panel.AddComponent<Manager>();
  cards.pageView = &Cards(*panel.transform());
  // A template name rather than an object, which is why Build registers the card under it before
  // making the lists.
  cards.defPage = MatchMenus::kCardTemplate;
  cards._menuMgr = menu._menuManager;
  cards._matchPage = &match;
  cards._shopMenu = menu._shopMenu;
  Label("Hint", *panel.transform(), "Swipe for more courts", {400, 30}, {0, -270}, 22);
  CanvasKit::MakeButton("Back", *panel.transform(), "BACK", SuiteUi::kQuit, {300, 76}, {0, -340}, links, "OpenMain");
  return cards;
}

// The search's rolling column of faces, stopping on the opponent.
CircularRolling& Roller(sv::Transform& parent, Vector2 at) {
  sv::RectTransform& frame = CanvasKit::Box("Matcher", parent, {150, 150}, at);
  CanvasKit::Fill(frame, {0, 0, 0, 0.4f}, false);
  auto& roller = *frame.gameObject()->AddComponent<CircularRolling>();
  sv::RectTransform& view = CanvasKit::Box("Faces", *frame.transform(), {150, 150});
  // The mask cuts the column down to a 150-unit window: eight faces of 130 with gaps of 10 run to
  // 1110 units.
  view.gameObject()->AddComponent<sv::RectMask>();
  auto& scroll = *view.gameObject()->AddComponent<sv::ScrollRect>();
  scroll.horizontal = false;
  // Unrestricted movement lets the column be moved past its ends instead of being held or pulled
  // back there.
  scroll.movementType = sv::ScrollRect::MovementType::Unrestricted;
  sv::RectTransform& content = CanvasKit::Box("Content", *view.transform(), {150, 150});
  auto& column = *content.gameObject()->AddComponent<sv::VerticalLayoutGroup>();
  column.fitContent = true;
  column.spacing = 10;
  for (int i = 0; i < 8; ++i) {
    // Gives each face its own tint within the valid range: red climbs from 0.35 to 0.91 while blue
    // falls from 0.425 to 0.145.
    const float shade = 0.35f + 0.08f * static_cast<float>(i);
    sv::RectTransform& face = CanvasKit::Box("Face" + std::to_string(i), *content.transform(), {130, 130});
    CanvasKit::Fill(face, {shade, 0.3f, 0.6f - shade / 2, 1}, false);
    Label("Mark", *face.transform(), "?", {130, 130}, {0, 0}, 80);
  }
  scroll.content = &content;
  roller.scrollView = &scroll;
  // Parented to the frame rather than the column, so the opponent's head neither scrolls with the
  // faces nor is clipped by their mask. It starts hidden.
  sv::RectTransform& head = CanvasKit::Box("Opponent", *frame.transform(), {130, 130});
  CanvasKit::Fill(head, kRival, false);
  Label("Name", *head.transform(), "RIVAL", {130, 50}, {0, 0}, 30);
  roller.defaultHead = head.gameObject();
  head.gameObject()->SetActive(false);
  return roller;
}

// The player's fixed tile, which both search pages place at x = -140 to mirror the roller at 140.
sv::GameObject& Face(sv::Transform& parent, Vector2 at) {
  sv::RectTransform& face = CanvasKit::Box("You", parent, {130, 130}, at);
  CanvasKit::Fill(face, kYou, false);
  Label("Name", *face.transform(), "YOU", {130, 50}, {0, 0}, 30);
  return *face.gameObject();
}

// The search page of a classic match. The back page is the court list, which therefore has to
// exist first; the panel manager is copied from the menu, so it must be set by then.
sv::GameObject& ClassicMatch(sv::Transform& canvas, MenuSceneCore& menu, sv::GameObject& back) {
  sv::GameObject& panel = Panel("Classic_Match", canvas, "SEARCHING...");
  sv::Transform& on = *panel.transform();
  auto& match = *panel.AddComponent<ClassicMatchPanel>();
  match._titleText = &Label("Court", on, "", {300, 50}, {0, 310}, 34);
  Face(on, {-140, 140});
  Label("Versus", on, "VS", {80, 60}, {0, 140}, 44, SuiteUi::kGold);
  match._competitorMatcher = &Roller(on, {140, 140});
  match._playerFeeText = &Amount("PlayerFee", on, "FEE", {-140, 20}, kYou);
  match._competitorFeeText = &Amount("CompetitorFee", on, "FEE", {140, 20}, kRival);
  sv::RectTransform& coin = CanvasKit::Box("Gold", on, {70, 70}, {0, -90});
  CanvasKit::Fill(coin, SuiteUi::kGold, false);
  match._goldImage = coin.gameObject();
  match._prizeCountText = &Amount("Prize", on, "PRIZE", {0, -170}, SuiteUi::kGold);
  // The click calls Return on the match component by name, and the component also keeps the
  // button's object.
  match._returnButton =
      CanvasKit::MakeButton("Return", on, "RETURN", SuiteUi::kQuit, {300, 76}, {0, -300}, match, "Return").gameObject();
  match._menuManager = menu._menuManager;
  match._backPanel = &back;
  return panel;
}

// One pairing of the bracket, with side 0 in the upper row (y = 18) and side 1 in the lower (y =
// -18). The same index picks the head, name and medal, while the object names count from 1. Names
// start as kUnknown and medals hidden, so a new box shows no result.
CSMathPanel& PairingBox(const std::string& name, sv::Transform& parent, Vector2 at) {
  sv::RectTransform& box = CanvasKit::Box(name, parent, {230, 76}, at);
  CanvasKit::Fill(box, kBox, false);
  auto& pairing = *box.gameObject()->AddComponent<CSMathPanel>();
  for (int side = 0; side < 2; ++side) {
    const float y = side == 0 ? 18.0f : -18.0f;
    pairing._heads[side] = &CanvasKit::Fill(CanvasKit::Box("Head" + std::to_string(side + 1), *box.transform(), {30, 30}, {-95, y}),
                                            Color::white(), false);
    pairing._names[side] = &Label("Name" + std::to_string(side + 1), *box.transform(), CSMathPanel::kUnknown, {150, 34},
                                  {-5, y}, 22);
    sv::RectTransform& medal = CanvasKit::Box("Medal" + std::to_string(side + 1), *box.transform(), {24, 24}, {98, y});
    CanvasKit::Fill(medal, SuiteUi::kGold, false);
    pairing._medals[side] = medal.gameObject();
    medal.gameObject()->SetActive(false);
  }
  return pairing;
}

// The bracket, quarter-finals at the top down to the final.
sv::GameObject& Bracket(sv::Transform& parent, MenuSceneCore& menu, sv::GameObject& back) {
  sv::GameObject& panel = Panel("Bracket", parent, "CHAMPIONSHIP");
  sv::Transform& on = *panel.transform();
  auto& layer = *panel.AddComponent<CSMathLayer>();
  Label("QuarterCaption", on, "QUARTER-FINALS", {400, 30}, {0, 325}, 22, SuiteUi::kGold);
  for (int i = 0; i < 4; ++i) {
    // Two columns by two rows: indexes 0 and 1 fill the upper row from left to right, 2 and 3 the
    // lower, so index 2 lands at (-125, 190).
    layer._panels1[i] = &PairingBox("Quarter" + std::to_string(i + 1), on, {i % 2 == 0 ? -125.0f : 125.0f, i < 2 ? 272.0f : 190.0f});
  }
  Label("SemiCaption", on, "SEMI-FINALS", {400, 30}, {0, 128}, 22, SuiteUi::kGold);
  for (int i = 0; i < 2; ++i) layer._panels2[i] = &PairingBox("Semi" + std::to_string(i + 1), on, {i == 0 ? -125.0f : 125.0f, 72});
  Label("FinalCaption", on, "FINAL", {400, 30}, {0, 12}, 22, SuiteUi::kGold);
  layer._panels3 = &PairingBox("Final", on, {0, -40});
  // Only the template's name is stored; Build registers the card template but not this one, which
  // belongs to the shop.
  layer._dialogTemplate = ShopScreen::kTipTemplate;
  layer._returnButton =
      CanvasKit::MakeButton("Return", on, "RETURN", SuiteUi::kQuit, {300, 56}, {0, -355}, layer, "ReturnBtonCallback").gameObject();
  layer._menuManager = menu._menuManager;
  layer._backPanel = &back;
  return panel;
}

// Leaves _panelManager and _matchPanel for ChampionshipMatch to fill in, because the bracket is
// created after this page.
sv::GameObject& Search(sv::Transform& parent, MenuSceneCore& menu, sv::GameObject& back) {
  sv::GameObject& panel = Panel("Search", parent, "CHAMPIONSHIP");
  sv::Transform& on = *panel.transform();
  auto& search = *panel.AddComponent<CSMatchStart>();
  Label("Finding", on, "Finding seven opponents...", {480, 50}, {0, 200}, 32);
  Face(on, {-140, 40});
  Roller(on, {140, 40});
  CanvasKit::MakeButton("Return", on, "RETURN", SuiteUi::kQuit, {300, 76}, {0, -300}, search, "Return");
  search._menuManager = menu._menuManager;
  search._backPanel = &back;
  return panel;
}

// Puts the search and the bracket under one cover with a PanelManager of their own, so switching
// between the two is separate from the menu's manager, which handles the cover as a single page.
// The pages have different ways back: the search to the court list, the bracket to the main menu.
sv::GameObject& ChampionshipMatch(sv::Transform& canvas, MenuSceneCore& menu, sv::GameObject& cards) {
  sv::RectTransform& cover = CanvasKit::Cover("CS_Match", canvas);
  auto& inner = *cover.gameObject()->AddComponent<PanelManager>();
  sv::GameObject& search = Search(*cover.transform(), menu, cards);
  sv::GameObject& bracket = Bracket(*cover.transform(), menu, *menu._mainMenu);
  // Joined up only now that both pages exist.
  search.GetComponent<CSMatchStart>()->_panelManager = &inner;
  search.GetComponent<CSMatchStart>()->_matchPanel = &bracket;
  auto& switcher = *cover.gameObject()->AddComponent<CSPanelManager>();
  switcher._panelManager = &inner;
  switcher._searchPanel = &search;
  switcher._matchPanel = &bracket;
  // Both inner pages are inactive as well, so activating the cover does not by itself activate
  // either; the switcher holds what is needed to open one.
  cover.gameObject()->SetActive(false);
  return *cover.gameObject();
}

}  // namespace

// With no manager or no panel the press has no effect at all, not even the ButtonClick call.
void MatchMenuLinks::Open(sv::GameObject* panel) {
  if (!_menuManager || !panel) return;
  _menuManager->ButtonClick();
  _menuManager->OpenPanel(panel);
}

const sv::MethodTable& MatchMenuLinks::Methods() const {
  using M = MatchMenuLinks;
  // These names must match the strings given to MakeButton in Build and CourtList.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("OpenClassic", &M::OpenClassic)
                                           .Add("OpenChampionship", &M::OpenChampionship)
                                           .Add("OpenMain", &M::OpenMain);
  return table;
}

// The menu's _mainMenu must be set, as it is dereferenced here, and its _menuManager and _shopMenu
// should be too: they are copied into the new components, so assigning them on the menu later
// would not reach those.
void MatchMenus::Build(sv::Transform& canvas, MenuSceneCore& menu) {
  sv::Templates::Register(kCardTemplate, &BuildCard);
  auto& links = *canvas.gameObject()->AddComponent<MatchMenuLinks>();
  links._menuManager = menu._menuManager;
  links._mainMenu = menu._mainMenu;
  sv::Transform& main = *menu._mainMenu->transform();
  CanvasKit::MakeButton("Classic", main, "CLASSIC", kMatch, {250, 64}, {-130, 180}, links, "OpenClassic");
  CanvasKit::MakeButton("Championship", main, "CHAMPIONSHIP", kMatch, {250, 64}, {130, 180}, links, "OpenChampionship");

  // Each list and its match page need each other, so the work is split: an empty list panel first,
  // then the match page with that panel as its way back, and last the cards, which need the match
  // page. The championship below follows the same order.
  sv::GameObject& classicSelect = Panel("ClassicSelect", canvas, "CLASSIC MATCH");
  sv::GameObject& classicMatch = ClassicMatch(canvas, menu, classicSelect);
  CourtList<ClassicScenePageManager>(classicSelect, menu, links, classicMatch);
  sv::GameObject& csSelect = Panel("CSSelect", canvas, "CHAMPIONSHIP");
  sv::GameObject& csMatch = ChampionshipMatch(canvas, menu, csSelect);
  CourtList<CSScenePageManager>(csSelect, menu, links, csMatch);

  // Set after the buttons were made, which is fine because the link methods read these fields only
  // when pressed.
  links._classicSelect = &classicSelect;
  links._championshipSelect = &csSelect;
  // The menu is given the court list for classic play but the cover with search and bracket for
  // championships.
  menu._classicSelectMenu = &classicSelect;
  menu._championshipsMenu = &csMatch;
}

}  // namespace suite
