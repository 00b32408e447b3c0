/*
 * Builds a stage's whole interface in code: the labels and the pause button go onto the game's own
 * canvas, the cards onto a second canvas ordered above it. Each layer builder makes a cover, adds
 * the component that runs it, and stores pointers to the finished labels, bars and windows in that
 * component. The layer objects themselves go to the stage controller, except the pause layer,
 * which goes to the component behind the pause button. Every layer is left inactive, so nothing
 * but the labels and that button shows at first.
 */
#include "basketball/arcade/ArcadeHud.h"

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKCountDownLayer.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/Arcade_BSKOverLayer.h"
#include "basketball/arcade/Arcade_BSKPassLayer.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "basketball/arcade/Arcade_BSKPauseLayer.h"
#include "basketball/arcade/Arcade_BSKReliveLayer.h"
#include "basketball/arcade/Arcade_BSKUIManager.h"
#include "basketball/arcade/Arcade_GameUIController.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

using hub::CanvasKit;
using sv::Color;

// Between the game's canvas and the chain's panels.
constexpr int kLayerOrder = 5;

const Color kPanel{0.08f, 0.1f, 0.2f, 0.72f};
const Color kGold{1.0f, 0.82f, 0.25f};
const Color kGo{0.3f, 0.9f, 0.4f};
const Color kWindow{0.12f, 0.15f, 0.27f};
const Color kVideo{0.92f, 0.55f, 0.12f};
const Color kAgain{0.33f, 0.44f, 0.68f};

// The anchor doubles as the pivot, so `at` is the offset between the same point of the parent and
// of the box. With anchor {1, 1} and `at` {-8, -24}, the box's top right corner sits 8 left of and
// 24 below the parent's top right corner.
sv::RectTransform& TopBox(const char* name, sv::Transform& parent, sv::Vector2 size,
                          sv::Vector2 anchor, sv::Vector2 at) {
  auto& box = CanvasKit::Box(name, parent, size);
  box.SetAnchors(anchor, anchor);
  box.SetPivot(anchor);
  box.SetAnchoredPosition(at);
  CanvasKit::Fill(box, kPanel, false);
  return box;
}

// A box with a small caption over a big value; returns the value's label.
sv::Text& Readout(const char* name, sv::Transform& parent, const char* caption, float x) {
  // Anchored at the top centre, so `x` places the middle of the box and its top edge lies 100
  // below the parent's. Boxes 150 wide at -175, 0 and 175 leave gaps of 25 between them.
  auto& box = TopBox(name, parent, {150, 96}, {0.5f, 1}, {x, -100});
  CanvasKit::Label(CanvasKit::Box("Caption", *box.transform(), {150, 30}, {0, 28}), caption, 22,
                   Color{0.75f, 0.82f, 1.0f});
  return CanvasKit::Label(CanvasKit::Box("Value", *box.transform(), {150, 56}, {0, -12}), "000",
                          48, Color::white());
}

// The cover is already inactive when it is returned, so callers add the layer's component and
// children to a switched-off object. CountDownLayer does not use this helper and switches its
// cover off at its end instead.
sv::RectTransform& Dim(const char* name, sv::Transform& parent) {
  auto& cover = CanvasKit::Cover(name, parent);
  CanvasKit::Fill(cover, {0, 0, 0, 0.55f}, true);
  cover.gameObject()->SetActive(false);
  return cover;
}

// The title's height follows from the window's: for a height of 400 its centre is at 400 / 2 - 50
// = 150, so the 70 high box ends 15 below the top edge. Other content is placed by the callers,
// measured from the window's centre.
sv::RectTransform& Window(sv::Transform& parent, sv::Vector2 size, const char* title,
                          const Color& titleColor) {
  auto& window = CanvasKit::Box("bg", parent, size);
  CanvasKit::Fill(window, kWindow, true);
  CanvasKit::Label(CanvasKit::Box("Title", *window.transform(), {size.x - 20, 70},
                                  {0, size.y / 2 - 50}),
                   title, 40, titleColor);
  return window;
}

// A line of a card: its caption on the left and the value's label, returned, on the right.
sv::Text* Row(sv::Transform& window, const char* caption, float y) {
  // The caption spans -200 to 20 and the value 50 to 190, which fits the 460 wide windows that use
  // rows. Every value box has the same name, so rows are told apart by the returned pointer, not
  // by a lookup.
  CanvasKit::Label(CanvasKit::Box(caption, window, {220, 36}, {-90, y}), caption, 24,
                   Color{0.75f, 0.82f, 1.0f});
  return &CanvasKit::Label(CanvasKit::Box("Value", window, {140, 36}, {120, y}), "0", 28,
                           Color::white());
}

}  // namespace

// The labels write straight into `stage`, so the controller has to exist before this runs.
// PauseLayer alone needs both canvases: its window belongs above the game, its button beside the
// labels.
void ArcadeHud::Build(Arcade_BSKGameController& stage) {
  sv::Transform& canvas = hub::CasualStage::Canvas();
  Labels(canvas, stage);
  sv::GameObject& root = *sv::GameObject::Create("LayerCanvas");
  CanvasKit::MakeCanvas(root, kLayerOrder);
  CountDownLayer(*root.transform(), stage);
  ReliveLayer(*root.transform(), stage);
  PauseLayer(*root.transform(), canvas);
  OverLayer(*root.transform(), stage);
  PassLayer(*root.transform(), stage);
}

void ArcadeHud::Labels(sv::Transform& canvas, Arcade_BSKGameController& stage) {
  stage.timeText = &Readout("Time", canvas, "TIME", -175);
  stage.scoreText = &Readout("Score", canvas, "SCORE", 0);
  stage.targetText = &Readout("Target", canvas, "TARGET", 175);
  // The badge starts 24 below the top and is 64 high, so it ends at 88, 12 above the row of
  // readouts that starts at 100.
  auto& badge = TopBox("Stage", canvas, {124, 64}, {1, 1}, {-8, -24});
  CanvasKit::Label(CanvasKit::Box("Caption", *badge.transform(), {120, 24}, {0, 16}), "STAGE", 20,
                   Color{0.75f, 0.82f, 1.0f});
  stage.stageText =
      &CanvasKit::Label(CanvasKit::Box("Value", *badge.transform(), {120, 36}, {0, -12}), "1", 32,
                        Color::white());
  // Narrower than the pause window, which hides it whole.
  stage.TutorialText = &hub::CasualStage::Hint("TutorialText", canvas, "PRESS A BALL, SWIPE UP",
                                               {400, 50}, {0, -150}, 28);
}

// Uses a plain cover without the dark fill of the other layers, so the court stays fully visible
// behind the count-down.
void ArcadeHud::CountDownLayer(sv::Transform& layers, Arcade_BSKGameController& stage) {
  auto& layer = CanvasKit::Cover("CountDownLayer", layers);
  auto& countDown = *layer.gameObject()->AddComponent<Arcade_BSKCountDownLayer>();
  countDown.targetText =
      &CanvasKit::Label(CanvasKit::Box("Target", *layer.transform(), {480, 60}, {0, 170}), "", 44,
                        kGold);
  // READY and GO! share the centre {0, 40}, so they would overlap if both were visible at once.
  countDown.readyImg =
      &CanvasKit::Label(CanvasKit::Box("Ready", *layer.transform(), {400, 140}, {0, 40}), "READY",
                        96, kGold);
  countDown.goImg =
      &CanvasKit::Label(CanvasKit::Box("Go", *layer.transform(), {400, 160}, {0, 40}), "GO!", 120,
                        kGo);
  layer.gameObject()->SetActive(false);
  stage.countDownLayer = layer.gameObject();
}

void ArcadeHud::ReliveLayer(sv::Transform& layers, Arcade_BSKGameController& stage) {
  auto& layer = Dim("ReliveLayer", layers);
  auto& relive = *layer.gameObject()->AddComponent<Arcade_BSKReliveLayer>();
  auto& window = Window(*layer.transform(), {460, 400}, "TIME IS UP!", kGold);
  // The starting height comes from the layer's own class, so the layout and the code that holds
  // the window through `bg` work from one value. The over and pass cards do the same.
  window.transform()->SetLocalPosition({0, Arcade_BSKReliveLayer::kParkedY, 0});
  CanvasKit::Label(CanvasKit::Box("Offer", *window.transform(), {440, 40}, {0, 90}),
                   "A VIDEO GIVES MORE TIME", 24, Color::white());
  auto& track = CanvasKit::Box("Track", *window.transform(), {380, 26}, {0, 40});
  CanvasKit::Fill(track, {0.05f, 0.06f, 0.1f}, false);
  // The image covers the whole track, and the filled type draws only a horizontal share of it.
  // Progress can therefore be shown through the fill amount without resizing the rectangle.
  auto& bar = CanvasKit::Fill(CanvasKit::Cover("Bar", *track.transform()), kVideo, false);
  bar.type = sv::Image::Type::Filled;
  bar.fillMethod = sv::Image::FillMethod::Horizontal;
  // The handler is given as a string naming a method of `relive`. Renaming the method means
  // changing the string too, as the compiler does not connect the two.
  CanvasKit::MakeButton("ReliveButton", *window.transform(), "RELIVE: WATCH VIDEO", kVideo,
                        {420, 70}, {0, -45}, relive, "ReliveBtnCallback");
  CanvasKit::MakeButton("CloseButton", *window.transform(), "NO, THANKS", kAgain, {260, 56},
                        {0, -140}, relive, "CloseBtnCallback");
  relive.bg = &window;
  relive.progressBar = &bar;
  stage.reliveLayer = layer.gameObject();
}

void ArcadeHud::PauseLayer(sv::Transform& layers, sv::Transform& canvas) {
  auto& layer = Dim("PauseLayer", layers);
  auto& pause = *layer.gameObject()->AddComponent<Arcade_BSKPauseLayer>();
  auto& window = Window(*layer.transform(), {420, 500}, "PAUSED", Color::white());
  // SoundSwitches puts the button component on the window and returns it, so REPLAY and MENU use
  // that one while CONTINUE goes to `pause`. The switches take heights 110 and 20, which leaves
  // the space from -90 down to the buttons.
  Arcade_BSKUIManager& buttons = ArcadeShell::SoundSwitches(*layer.gameObject(), window, 110);
  CanvasKit::MakeButton("ContinueButton", *window.transform(), "CONTINUE", Color{0.2f, 0.68f, 0.32f},
                        {300, 76}, {0, -90}, pause, "ContinueGame");
  CanvasKit::MakeButton("ReplayButton", *window.transform(), "REPLAY", kAgain, {170, 64}, {-95, -185}, buttons,
                        "ReplayBtnCallfun");
  CanvasKit::MakeButton("MenuButton", *window.transform(), "MENU", kAgain, {170, 64}, {95, -185}, buttons,
                        "MenuBtnCallfun");

  // In the corner above the TIME box, clear of it.
  auto& button = CanvasKit::Box("PauseButton", canvas, {72, 72});
  // Pinned to the top left corner, the 72 high button ends 92 below the top edge, 8 above the TIME
  // box.
  button.SetAnchors({0, 1}, {0, 1});
  button.SetPivot({0, 1});
  button.SetAnchoredPosition({16, -20});
  // This component sits on the button's box on the game's canvas, not on the layer, because the
  // layer is inactive until it is opened.
  auto& ui = *button.gameObject()->AddComponent<Arcade_GameUIController>();
  ui.pauseLayer = layer.gameObject();
  CanvasKit::MakeButton("Button", *button.transform(), "II", kAgain, {72, 72}, {}, ui,
                        "PauseBtnCallback");
}

void ArcadeHud::OverLayer(sv::Transform& layers, Arcade_BSKGameController& stage) {
  auto& layer = Dim("OverLayer", layers);
  auto& over = *layer.gameObject()->AddComponent<Arcade_BSKOverLayer>();
  auto& window = Window(*layer.transform(), {460, 560}, "GAME OVER", kGold);
  window.transform()->SetLocalPosition({0, Arcade_BSKOverLayer::kParkedY, 0});
  sv::Transform& card = *window.transform();
  // Eight rows run from 170 to -110 in steps of 40, leaving 4 between boxes 36 high. The button
  // below spans -165 to -235, so another row would need the card laid out again.
  over.scoreText = Row(card, "SCORE", 170);
  over.bestText = Row(card, "BEST", 130);
  over.stageText = Row(card, "STAGE", 90);
  over.totalText = Row(card, "SHOTS", 50);
  over.fieldGoalText = Row(card, "BASKETS", 10);
  over.cleanShotsText = Row(card, "CLEAN", -30);
  over.percentText = Row(card, "PERCENT", -70);
  over.rewarText = Row(card, "COINS", -110);
  // Level with the title and 160 wide around 150, the badge ends at 230, exactly the right edge of
  // the 460 wide window.
  auto& badge = CanvasKit::Box("NewRecord", card, {160, 34}, {150, 228});
  CanvasKit::Fill(badge, kVideo, false);
  CanvasKit::Label(CanvasKit::Cover("Caption", *badge.transform()), "NEW RECORD", 20,
                   Color::white());
  over.recoredImage = badge.gameObject();
  over.doubleBtn = &CanvasKit::MakeButton("DoubleButton", card, "DOUBLE COINS: VIDEO", kVideo,
                                          {380, 70}, {0, -200}, over, "DoubleUpBtnCallback");
  // The dialog is referred to by template name only, so the template is registered before the name
  // is handed over.
  Arcade_MessageDialog::RegisterTemplate();
  over.messageDialog = {Arcade_MessageDialog::kTemplate};
  over.bg = &window;
  stage.overLayer = layer.gameObject();
}

// This card has no button, so nothing built here lets the player dismiss it; closing it is left to
// code.
void ArcadeHud::PassLayer(sv::Transform& layers, Arcade_BSKGameController& stage) {
  auto& layer = Dim("PassLayer", layers);
  auto& pass = *layer.gameObject()->AddComponent<Arcade_BSKPassLayer>();
  auto& window = Window(*layer.transform(), {460, 320}, "STAGE CLEAR!", kGo);
  window.transform()->SetLocalPosition({0, Arcade_BSKPassLayer::kParkedY, 0});
  pass.scoreText = Row(*window.transform(), "SCORE", 40);
  pass.rewardText = Row(*window.transform(), "COINS", 0);
  pass.targetText = Row(*window.transform(), "NEXT TARGET", -40);
  pass.bg = &window;
  stage.passLayer = layer.gameObject();
}

}  // namespace arcade
