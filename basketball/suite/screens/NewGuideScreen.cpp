/*
 * Builds the tutorial's controller and its interface in code, and registers that builder as a
 * template. Build adds the controller, takes the court's HUD as the screen to build on, then runs
 * GuidePanel and Dialogs, which store what they make in the controller's fields and point the
 * buttons at its methods by name. The order matters: the bonus hints are moved into the panel that
 * GuidePanel has just made. The guide panel, tap layer, finger, ball marks and both dialogs are
 * made switched off.
 */
#include "basketball/suite/screens/NewGuideScreen.h"

#include "basketball/suite/modes/NewGuideController.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Color;
using sv::Vector2;


// A dimmed window over the screen, made switched off.
sv::Transform& Dialog(const char* name, sv::Transform& screen, const char* title, sv::Ref<sv::GameObject>& slot) {
  // The window is a child of the dimming cover, so switching the cover switches the whole dialog.
  // That is why the slot gets the cover while the caller gets the window, in whose coordinates the
  // dialog's labels and buttons are placed.
  sv::RectTransform& cover = CanvasKit::Cover(name, screen);
  CanvasKit::Fill(cover, {0, 0, 0, 0.6f}, true);
  sv::RectTransform& window = CanvasKit::Box("Window", *cover.transform(), {460, 420});
  CanvasKit::Fill(window, {0.12f, 0.14f, 0.2f, 1}, true);
  SuiteUi::Label("Title", *window.transform(), title, {440, 60}, {0, 150}, 36, SuiteUi::kGold);
  cover.gameObject()->SetActive(false);
  slot = cover.gameObject();
  return *window.transform();
}

// A fingertip over the ball, with what to do beside it; the guide slides it up the screen.
sv::GameObject& Finger(sv::Transform& screen) {
  sv::RectTransform& tip = CanvasKit::Box("Finger", screen, {64, 64}, {0, -170});
  CanvasKit::Fill(tip, Color::white(), false).SetSprite(
      sv::Sprite{"Suite.Finger", sv::GeneratedTextures::Disc("", {255, 225, 190, 255}, {0, 0, 0, 0}, 64)});
  SuiteUi::Label("Hint", *tip.transform(), "SWIPE UP FROM THE BALL", {300, 40}, {0, -50}, 24, SuiteUi::kGold);
  return *tip.gameObject();
}

// The guide line low on the screen, the tap layer with its hint, the finger hint, the three
// ball marks and the score.
void GuidePanel(NewGuideController& guide, sv::Transform& screen) {
  sv::RectTransform& panel = CanvasKit::Cover("GuidePanel", screen);
  guide._tipPanel = panel.gameObject();
  sv::Transform& on = *panel.transform();
  guide._player.scoreText = &SuiteUi::Label("Score", on, "0", {240, 80}, {0, 340}, 64);
  sv::RectTransform& line = CanvasKit::Box("GuideLine", on, {500, 120}, {0, -250});
  CanvasKit::Fill(line, {0, 0, 0, 0.55f}, false);
  guide._guideText = &CanvasKit::Label(line, "", 28, Color::white());
  sv::RectTransform& tap = CanvasKit::Cover("TapLayer", on);
  // An empty caption and zero alpha make this an unseen button. The method is given by name, so
  // the string has to change along with the controller's method.
  CanvasKit::MakeButton("Tap", *tap.transform(), "", {0, 0, 0, 0}, {540, 960}, {0, 0}, guide, "GuideLayerClick");
  guide._tipText = &SuiteUi::Label("TapTip", *tap.transform(), "Tap to continue", {400, 40}, {0, -340}, 26, SuiteUi::kGold);
  guide._tapLayer = tap.gameObject();
  // The hint is a child of the layer, so the two go on and off together.
  tap.gameObject()->SetActive(false);
  guide._finger = &Finger(on);
  guide._finger->SetActive(false);
  sv::RectTransform& balls = CanvasKit::Box("Balls", on, {240, 60}, {0, 250});
  guide._ballPanel = balls.gameObject();
  for (int i = 0; i < 3; ++i) {
    // Marks are 50 wide at x = -80, 0 and 80, which leaves gaps of 30 inside the 240-wide box.
    sv::RectTransform& mark = CanvasKit::Box("Ball", *balls.transform(), {50, 50}, {-80.0f + 80.0f * static_cast<float>(i), 0});
    guide._ballImages[i] = &CanvasKit::Fill(mark, {0.3f, 0.3f, 0.35f, 1}, false);
  }
  balls.gameObject()->SetActive(false);
  CanvasKit::MakeButton("HomeButton", on, "HOME", SuiteUi::kQuit, {110, 50}, {-205, 425}, guide, "HomeButtonCallback");
  CanvasKit::MakeButton("SkipButton", on, "SKIP", SuiteUi::kQuit, {110, 50}, {205, 425}, guide, "SkipButtonCallback");
  panel.gameObject()->SetActive(false);
}

// The reward's play button shares HomeButtonCallback with the panel's HOME button. The amounts
// stay empty here; the controller holds both labels through _coinText and _cashText.
void Dialogs(NewGuideController& guide, sv::Transform& screen) {
  sv::Transform& reward = Dialog("RewardDialog", screen, "TUTORIAL BONUS", guide._rewardDialog);
  SuiteUi::Label("CoinsCaption", reward, "COINS", {200, 50}, {-90, 60}, 30, SuiteUi::kGold);
  guide._coinText = &SuiteUi::Label("Coins", reward, "", {160, 50}, {110, 60}, 34, SuiteUi::kGold);
  SuiteUi::Label("CashCaption", reward, "CASH", {200, 50}, {-90, 0}, 30, SuiteUi::kCash);
  guide._cashText = &SuiteUi::Label("Cash", reward, "", {160, 50}, {110, 0}, 34, SuiteUi::kCash);
  CanvasKit::MakeButton("PlayButton", reward, "LET'S PLAY", SuiteUi::kGo, {300, 72}, {0, -120}, guide, "HomeButtonCallback");
  sv::Transform& skip = Dialog("SkipDialog", screen, "SKIP THE GUIDE?", guide._skipDialog);
  SuiteUi::Label("Question", skip, "Are you sure to skip the guide and can't get the new guide bonus?", {420, 150}, {0, 30},
        26);
  CanvasKit::MakeButton("YesButton", skip, "YES", SuiteUi::kGo, {180, 68}, {-100, -120}, guide, "SkipConfirm");
  CanvasKit::MakeButton("NoButton", skip, "NO", SuiteUi::kQuit, {180, 68}, {100, -120}, guide, "SkipCancel");
}

void Build(sv::GameObject& root) {
  auto& guide = *root.AddComponent<NewGuideController>();
  guide._fixPoint = {0, 4.6f};
  // Without a court HUD there is nothing to build on: the controller stays on the root with only
  // _fixPoint set here.
  CourtHud* hud = CourtHud::share.get();
  if (!hud) return;
  sv::Transform& screen = *hud->transform();
  guide._panelManager = hud->menuManager;
  guide._plusScoreText = hud->plusScoreText;
  guide._bonusActiveTip = hud->bonusActiveTip;
  guide._bonusGetTip = hud->bonusGetTip;
  GuidePanel(guide, screen);
  // The game's HUD stays off in the tutorial: the bonus hints show on the guide's panel, above
  // its guide line.
  float y = -125;
  for (sv::GameObject* tip : {guide._bonusActiveTip.get(), guide._bonusGetTip.get()}) {
    // A missing hint is skipped before y moves, so the other one takes the top place at -125; with
    // both, the second sits at -165.
    if (!tip || !guide._tipPanel) continue;
    tip->transform()->SetParent(guide._tipPanel->transform(), false);
    tip->transform()->SetLocalPosition({0, y, 0});
    y -= 40;
  }
  Dialogs(guide, screen);
}

}  // namespace

void NewGuideScreen::Register() { sv::Templates::Register(kTemplate, &Build); }

}  // namespace suite
