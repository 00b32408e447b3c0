/*
 * Builds the challenge screen's widgets in code and wires them into ChallengeUIManger and
 * CourtHud. Build registers the card templates, makes a dimmed cover with a window on it, adds the
 * component to the cover, then lets Body and Menus fill its references. The cards are not made
 * here: the component gets only their template names and instantiates them when the screen opens.
 * The cover ends switched off, so a later activation is what starts the component's work.
 */
#include "basketball/suite/screens/ChallengeScreen.h"

#include <string>

#include "basketball/suite/court/SuiteIcons.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/ChallengeScorePage.h"
#include "basketball/suite/screens/ChallengeUIManger.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Color;
using sv::Vector2;

const Color kCard{0.2f, 0.24f, 0.34f, 1};
const Color kRed{1, 0.35f, 0.3f};

// Returns the tag's object rather than its text, since the page only has to show or hide it. A
// card's three tags share the offset {0, -58}, so they start hidden, and showing two at once would
// draw one over the other.
sv::GameObject& Tag(const char* name, sv::Transform& card, const char* text, const Color& color) {
  sv::Text& tag = SuiteUi::Label(name, card, text, {190, 34}, {0, -58}, 26, color);
  tag.gameObject()->SetActive(false);
  return *tag.gameObject();
}

// A card: what it counts, its number, and its marks hidden until called for.
void BuildCard(sv::GameObject& root, const char* caption, const char* number) {
  auto& box = *root.AddComponent<sv::RectTransform>();
  box.SetSizeDelta({200, 170});
  CanvasKit::Fill(box, kCard, false);
  sv::Transform& card = *root.transform();
  auto& page = *root.AddComponent<ChallengeScorePage>();
  SuiteUi::Label("Caption", card, caption, {190, 36}, {0, 56}, 26);
  page._scoreText = &SuiteUi::Label("Score", card, number, {190, 70}, {0, 4}, 56, SuiteUi::kGold);
  page._successTag = &Tag("Passed", card, "PASSED", SuiteUi::kCash);
  page._failedTag = &Tag("Failed", card, "FAILED", kRed);
  page._newTag = &Tag("New", card, "NEXT TARGET", SuiteUi::kGold);
}

// The texts given here are what a fresh card starts with. NewLevel sets no score on the target
// card, so it keeps "?", while Passed and Failed write the level's real target over it.
void Templates() {
  sv::Templates::Register(std::string(ChallengeScreen::kTargetCard),
                          [](sv::GameObject& root) { BuildCard(root, "TARGET", "?"); });
  sv::Templates::Register(std::string(ChallengeScreen::kSelfCard),
                          [](sv::GameObject& root) { BuildCard(root, "YOU", "0"); });
}

// The method is bound by its name, so the string must match an entry in the target's Methods()
// table. Rename both together, as the compiler can't check the pair.
void Button(const char* name, sv::Transform& parent, const char* caption, const Color& color, Vector2 size,
            Vector2 at, sv::Component& target, const char* method) {
  CanvasKit::MakeButton(name, parent, caption, color, size, at, target, method);
}

// A row of buttons, hidden until the screen opens it.
sv::Transform& Row(const char* name, sv::Transform& window, sv::Ref<sv::GameObject>& slot) {
  // The four rows lie at the same place in the window, so only one may be open at a time. The slot
  // keeps the row's object for the PanelManager to open later.
  sv::RectTransform& row = CanvasKit::Box(name, window, {460, 170}, {0, -215});
  row.gameObject()->SetActive(false);
  slot = row.gameObject();
  return *row.transform();
}

// The slots follow the controller's states: _menu1 new, _menu2 continue, _menu3 failed, _menu4
// passed. ChallengeUIManger opens them by these fields, so a row put in the wrong slot would
// appear for the wrong state.
void Menus(ChallengeUIManger& screen, sv::Transform& window) {
  constexpr Vector2 kWide{300, 72};
  constexpr Vector2 kHalf{200, 68};
  sv::Transform& fresh = Row("NewGame", window, screen._menu1);
  Button("PlayButton", fresh, "PLAY", SuiteUi::kGo, kWide, {0, 40}, screen, "Play");
  Button("MenuButton", fresh, "MENU", SuiteUi::kQuit, kWide, {0, -45}, screen, "GoStartMenu");
  sv::Transform& more = Row("Continue", window, screen._menu2);
  Button("PlayButton", more, "PLAY", SuiteUi::kGo, kWide, {0, 40}, screen, "Play");
  // Two half buttons share a line: 200 wide and centred at -110 and 110, they cover -210 to -10
  // and 10 to 210, which leaves a gap of 20 and stays inside the row's 460.
  Button("ResetButton", more, "START OVER", SuiteUi::kBlue, kHalf, {-110, -45}, screen, "ResetGame");
  Button("MenuButton", more, "MENU", SuiteUi::kQuit, kHalf, {110, -45}, screen, "GoStartMenu");
  sv::Transform& lost = Row("Failed", window, screen._menu3);
  sv::Button& retry = CanvasKit::MakeButton("RetryButton", lost, "RETRY", SuiteUi::kGo, kWide, {0, 40}, screen,
                                            "RetryLevel");
  screen._reliveImage = &CanvasKit::Fill(CanvasKit::Box("Pay", *retry.transform(), {40, 40}, {-110, 0}),
                                         Color::white(), false);
  // Failed picks from this pair by index, so the video sprite must stay before the cash one.
  screen._reliveSprite = {sv::Sprite{"Suite.Video", sv::GeneratedTextures::Disc("TV", {150, 90, 220, 255},
                                                                                 {255, 255, 255, 255}, 40)},
                          SuiteIcons::Cash()};
  // The cost label is made inside this box, so when Failed switches off the box's object for a
  // video retry, the number goes with it.
  sv::RectTransform& cost = CanvasKit::Box("Cost", *retry.transform(), {60, 40}, {105, 0});
  screen._costImage = &CanvasKit::Fill(cost, {0, 0, 0, 0.25f}, false);
  screen._costText = &CanvasKit::Label(cost, "", 28, SuiteUi::kGold);
  // The button's own caption is empty because its text comes in two parts: the fixed word "LEVEL"
  // and a number that Failed writes when the level is lost.
  sv::Button& back = CanvasKit::MakeButton("ReturnButton", lost, "", SuiteUi::kBlue, kHalf, {-110, -45}, screen,
                                           "ReturnLevel");
  SuiteUi::Label("Caption", *back.transform(), "LEVEL", {110, 40}, {-30, 0}, 24);
  screen._returnLevelText = &SuiteUi::Label("Level", *back.transform(), "", {60, 40}, {55, 0}, 28, SuiteUi::kGold);
  Button("MenuButton", lost, "MENU", SuiteUi::kQuit, kHalf, {110, -45}, screen, "GoStartMenu");
  sv::Transform& won = Row("Passed", window, screen._menu4);
  // NEXT LEVEL calls the same Play as the new and continue rows, so any difference between them
  // has to be made in the controller's PlayFromMenu.
  Button("NextButton", won, "NEXT LEVEL", SuiteUi::kGo, kWide, {0, 40}, screen, "Play");
  Button("MenuButton", won, "MENU", SuiteUi::kQuit, kWide, {0, -45}, screen, "GoStartMenu");
}

// Level, the cards, then the target and the time of the level (or the coins of a passed one).
void Body(CourtHud& hud, ChallengeUIManger& screen, sv::Transform& window) {
  screen._titleImage = &SuiteUi::Label("Title", window, "", {440, 60}, {0, 280}, 42, SuiteUi::kGold);
  SuiteUi::Label("LevelCaption", window, "LEVEL", {140, 50}, {-40, 215}, 32);
  hud.levelMenuText = &SuiteUi::Label("Level", window, "", {100, 50}, {70, 215}, 38, SuiteUi::kGold);
  // The HUD and the screen refer to one and the same text, so a write through either changes what
  // both show.
  screen._levelText = hud.levelMenuText;
  screen._newCheckTag = SuiteUi::Label("Milestone", window, "A MILESTONE LEVEL!", {440, 34}, {0, 170}, 24, kRed)
                            .gameObject();
  screen._newCheckTag->SetActive(false);
  // This box must hold nothing but cards: ClearCards destroys its children and the passed
  // animation slides them all. Two cards of 200 at -110 and 110 fit its 440; one at 330 starts at
  // 230, just past the edge at 220, until it slides in.
  sv::RectTransform& cards = CanvasKit::Box("Cards", window, {440, 170}, {0, 60});
  screen._pageParent = cards.transform();
  SuiteUi::Label("TargetCaption", window, "TARGET", {120, 40}, {-150, -65}, 26);
  hud.targetMenuText = &SuiteUi::Label("Target", window, "", {100, 40}, {-60, -65}, 30, SuiteUi::kGold);
  SuiteUi::Label("TimeCaption", window, "SECONDS", {130, 40}, {60, -65}, 26);
  hud.timeMenuText = &SuiteUi::Label("Time", window, "", {80, 40}, {160, -65}, 30, SuiteUi::kGold);
  screen._rewardText = &SuiteUi::Label("Reward", window, "", {200, 40}, {0, -105}, 30, SuiteUi::kGold);
}

}  // namespace

void ChallengeScreen::Build(CourtHud& hud, sv::Transform& canvas) {
  Templates();
  sv::RectTransform& cover = CanvasKit::Cover("ChallengePanel", canvas);
  CanvasKit::Fill(cover, {0, 0, 0, 0.55f}, true);
  sv::RectTransform& box = CanvasKit::Box("Window", *cover.transform(), {480, 660});
  CanvasKit::Fill(box, {0.12f, 0.14f, 0.2f, 0.95f}, true);
  // The cover is still active here and `_controller` is not set by Build. OnEnable returns at once
  // without a controller, so it can't use the half-filled fields below.
  auto& screen = *cover.gameObject()->AddComponent<ChallengeUIManger>();
  screen._targetTemplate = kTargetCard;
  screen._selfTemplate = kSelfCard;
  // The manager sits on an object of its own, so hiding the cover doesn't switch it off along with
  // the screen.
  screen._buttonManager = sv::GameObject::Create("ChallengeButtonsManager")->AddComponent<PanelManager>();
  Body(hud, screen, *box.transform());
  Menus(screen, *box.transform());
  cover.gameObject()->SetActive(false);
  hud.challengeMenu = cover.gameObject();
}

}  // namespace suite
