/*
 * Lays out the game's screen and wires it to the manager and the level handler. Labels and panels
 * are stored in their fields, while buttons are bound to their methods by name. The carrying
 * blocker goes back to the caller because both zones need it.
 */
#include "hub/pairdrop/PairDropHud.h"

#include "hub/CanvasKit.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/LevelHandlermatchpair.h"
#include "hub/pairdrop/PairCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hub {
namespace {

const sv::Color kInk = sv::Color::white();
const sv::Color kGold{1.0f, 0.82f, 0.25f};
const sv::Color kPanel{0.12f, 0.15f, 0.27f};
const sv::Color kGo{0.2f, 0.68f, 0.32f};
const sv::Color kStop{0.85f, 0.33f, 0.28f};
const sv::Color kAgain{0.33f, 0.44f, 0.68f};

// The three boxes are centred at -185, 0 and 185 with widths 150, 170 and 150, which leaves 25
// between neighbours. Their first texts are replaced once the manager and the handler write real
// values.
void TopRow(GameManagermatchpair& gm, LevelHandlermatchpair& handler, sv::Transform& canvas) {
  auto& level = PairCanvas::TopBox("LevelLabel", canvas, {150, 56}, {-185, -100});
  CanvasKit::Fill(level, {0, 0, 0, 0.4f}, false);
  gm.levelText =
      &CanvasKit::Label(CanvasKit::Cover("Text", *level.transform()), "Level 1", 28, kInk);
  auto& clock = PairCanvas::TopBox("Clock", canvas, {170, 64}, {0, -96});
  CanvasKit::Fill(clock, {0, 0, 0, 0.5f}, false);
  handler.timeText =
      &CanvasKit::Label(CanvasKit::Cover("Text", *clock.transform()), "00:00", 44, kGold);
  gm.starText = &PairCanvas::Counter("Stars", canvas, {185, -100}, kGold);
  auto& pause =
      CanvasKit::MakeButton("PauseButton", canvas, "II", kAgain, {64, 64}, {}, gm, "PauseBtn");
  // The button is tied to the top left corner instead of the centre, so it keeps its distance from
  // the corner at other screen widths.
  auto& corner = *pause.GetComponent<sv::RectTransform>();
  corner.SetAnchors({0, 1}, {0, 1});
  corner.SetAnchoredPosition({48, -56});
}

// Only the first tap starts the clock; the sheet then goes.
void StartSheet(LevelHandlermatchpair& handler, sv::Transform& canvas) {
  auto& sheet = CanvasKit::Cover("TapToStart", canvas);
  CanvasKit::Fill(sheet, {0, 0, 0, 0.45f}, true);
  CanvasKit::Label(CanvasKit::Box("Title", *sheet.transform(), {500, 80}, {0, 60}), "TAP TO START",
                   54, kGold);
  CanvasKit::Label(CanvasKit::Box("Hint", *sheet.transform(), {500, 90}, {0, -20}),
                   "Drag two matching toys\nonto the glowing pad", 28, kInk);
  auto& button = *sheet.gameObject()->AddComponent<sv::Button>();
  button.onClick.Bind(handler, "TapToStart");
  // The listener holds a Ref and tests it, so it does not touch the sheet once that is gone.
  sv::Ref<sv::GameObject> self = sheet.gameObject();
  button.onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
}

// Each way out of the pause starts time again first.
void PausePanel(GameManagermatchpair& gm, sv::Transform& canvas) {
  auto& panel = CanvasKit::Cover("PausePanel", canvas);
  CanvasKit::Fill(panel, {0, 0, 0, 0.55f}, true);
  auto& window = CanvasKit::Box("Window", *panel.transform(), {400, 400});
  CanvasKit::Fill(window, kPanel, true);
  sv::Transform& base = *window.transform();
  CanvasKit::Label(CanvasKit::Box("Title", base, {380, 70}, {0, 140}), "PAUSED", 44, kGold);
  CanvasKit::MakeButton("ResumeButton", base, "RESUME", kGo, {300, 76}, {0, 45}, gm, "ResumeBtn");
  // One click does two things: ResumeBtn hides the panel and restores the time scale, then
  // ShowFailPanel starts its one-second wait. HOME is chained in the same way.
  CanvasKit::MakeButton("GiveUpButton", base, "GIVE UP", kStop, {300, 64}, {0, -50}, gm,
                        "ResumeBtn")
      .onClick.Bind(gm, "ShowFailPanel");
  CanvasKit::MakeButton("HomeButton", base, "HOME", kAgain, {300, 64}, {0, -135}, gm, "ResumeBtn")
      .onClick.Bind(gm, "Home");
  // The panel starts hidden, and PauseBtn shows it through the field set below.
  panel.gameObject()->SetActive(false);
  gm.PausePanel = panel.gameObject();
}

}  // namespace

// Later children lie over earlier ones: the blockers cover the top row with its pause button, the
// start sheet covers the blockers, and the pause panel comes last.
sv::GameObject& PairDropHud::Build(GameManagermatchpair& gm, LevelHandlermatchpair& handler) {
  sv::Transform& canvas = PairCanvas::Make();
  TopRow(gm, handler, canvas);
  sv::GameObject& carrying = PairCanvas::Blocker("ClickBlocker", canvas);
  gm.GameOverCollider = &PairCanvas::Blocker("GameOverCollider", canvas);
  StartSheet(handler, canvas);
  PausePanel(gm, canvas);
  return carrying;
}

}  // namespace hub
