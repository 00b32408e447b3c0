/*
 * Creates in code the widgets of a two-sided match and hands each one that changes to the
 * component that drives it. MatchScreens::Build adds one MatchHud to the canvas, then the helpers
 * fill its references directly or through the panel components they create. The order counts: Hud
 * sets hud.mainMenu, which the pause button and Round need as a parent, and the PanelManager must
 * be in place before Score copies it. The panels are left inactive, so nothing shows until other
 * code activates them. RegisterTemplates stands apart from Build and ties the two controller names
 * to functions that add the matching component.
 */
#include "basketball/suite/screens/MatchScreens.h"

#include <string>

#include "basketball/suite/court/EnergyBar.h"
#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/modes/ClassicModelController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/modes/ScorePanel.h"
#include "basketball/suite/screens/CSGameOverLayer.h"
#include "basketball/suite/screens/CSRoundPanel.h"
#include "basketball/suite/screens/ClassicOverPanel.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/MatchHud.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Color;
using sv::Vector2;

const Color kRival{0.95f, 0.45f, 0.4f};
const Color kYou{0.5f, 0.8f, 1};
// Translucent white given to the cup images when they are made, the same for both sides.
const Color kSlot{1, 1, 1, 0.25f};
// Distance of each side's column from the middle. The player's 200-wide name box at -165 ends at
// -65 and the rival's starts at 65, which leaves room for the 120-wide clock between them.
constexpr float kSideX = 165;

// Forwards to SuiteUi::Label and adds white as the default colour, so only tinted labels have to
// name one.
sv::Text& Label(const std::string& name, sv::Transform& parent, const std::string& text, Vector2 size, Vector2 at,
                int fontSize, const Color& color = Color::white()) {
  return SuiteUi::Label(name, parent, text, size, at, fontSize, color);
}

sv::Image& Square(const std::string& name, sv::Transform& parent, Vector2 size, Vector2 at, const Color& color) {
  return CanvasKit::Fill(CanvasKit::Box(name, parent, size, at), color, false);
}

// Returns the object it has just switched off, so making, hiding and storing a widget fit in one
// expression.
sv::GameObject& Off(sv::GameObject& object) {
  object.SetActive(false);
  return object;
}

// A dimmed cover with a window; answers the window.
sv::Transform& Window(const std::string& name, sv::Transform& canvas, Vector2 size, sv::Ref<sv::GameObject>& slot) {
  // The slot gets the cover, not the window, so activating it brings up the dimming and the window
  // together. Callers reach the same object through window.parent() and put the panel's component
  // there, which keeps component and visibility on one object.
  sv::RectTransform& cover = CanvasKit::Cover(name, canvas);
  CanvasKit::Fill(cover, {0, 0, 0, 0.55f}, true);
  sv::RectTransform& window = CanvasKit::Box("Window", *cover.transform(), size);
  CanvasKit::Fill(window, {0.12f, 0.14f, 0.2f, 0.95f}, true);
  slot = &Off(*cover.gameObject());
  return *window.transform();
}

// Builds the bar in two layers, a dark background and a coloured fill stretched over it, and gives
// both to the EnergyBar with the factor label.
EnergyBar& Energy(const std::string& name, sv::Transform& hud, float x, const Color& color) {
  sv::RectTransform& box = CanvasKit::Box(name, hud, {170, 16}, {x, 330});
  auto& bar = *box.gameObject()->AddComponent<EnergyBar>();
  bar._barBg = &CanvasKit::Fill(box, {0, 0, 0, 0.5f}, false);
  sv::Image& fill = CanvasKit::Fill(CanvasKit::Cover("Fill", *box.transform()), color, false);
  // The fill amount only affects an image of the Filled type; zero makes the bar start empty.
  fill.type = sv::Image::Type::Filled;
  fill.SetFillAmount(0);
  bar._bar = &fill;
  // Puts the factor on the side facing the middle of the screen. The bar is 170 wide, so its edge
  // is 85 from its centre; a 60-wide label at 115 starts exactly there. For the player at x -165
  // the offset is +115, for the rival at 165 it is -115.
  bar._text = &Label("Factor", *box.transform(), "X1", {60, 26}, {x < 0 ? 115.0f : -115.0f, 0}, 20);
  return bar;
}

// A side's name, score, energy and set cups, at the top of the screen on the left or right.
void Side(GamePlayer& side, std::array<sv::Ref<sv::Image>, ChampionshipsController::kSets>& cups,
          sv::Transform& hud, float x, const char* name, const Color& color) {
  // The side's name is the prefix of its object names, giving "YOUScore" and "RIVALScore", so the
  // two sides stay distinct under one parent.
  side.nameText = &Label(std::string(name) + "Name", hud, name, {200, 34}, {x, 440}, 24, color);
  side.scoreText = &Label(std::string(name) + "Score", hud, "0", {200, 70}, {x, 385}, 58);
  side.energyBar = &Energy(std::string(name) + "Energy", hud, x, color);
  sv::Transform& row = *CanvasKit::Box(std::string(name) + "Cups", hud, {150, 40}, {x, 290}).transform();
  for (int i = 0; i < ChampionshipsController::kSets; ++i) {
    // Subtracting 1 centres a row of three: the cups land at -45, 0 and 45. Another value of kSets
    // would need another offset to stay centred.
    cups[i] = &Square("Cup" + std::to_string(i + 1), row, {36, 36}, {45.0f * static_cast<float>(i - 1), 0}, kSlot);
  }
  // The row is hidden as a whole while the cups in it stay active. No reference to the row is kept
  // here, so showing the cups means activating their parent.
  Off(*row.gameObject());
}

// The texts start empty and the object inactive; the component sits on that same object, so the
// reference returned is enough to reach both texts and the popup itself.
PlusScoreText& Pop(const std::string& name, sv::Transform& hud, float x, float y) {
  sv::RectTransform& box = CanvasKit::Box(name, hud, {300, 120}, {x, y});
  auto& plus = *box.gameObject()->AddComponent<PlusScoreText>();
  plus._scoreText = &Label("Points", *box.transform(), "", {300, 70}, {0, 25}, 46);
  plus._descText = &Label("Kind", *box.transform(), "", {300, 40}, {0, -30}, 26);
  Off(*box.gameObject());
  return plus;
}

void Hud(MatchHud& hud, sv::Transform& canvas) {
  sv::RectTransform& cover = CanvasKit::Cover("MatchHud", canvas);
  sv::Transform& on = *cover.transform();
  // hud.mainMenu is the whole cover. What is parented to `on` below stays hidden until this object
  // is activated, whatever its own state.
  hud.mainMenu = &Off(*cover.gameObject());
  Side(hud.player, hud.playerCups, on, -kSideX, "YOU", kYou);
  Side(hud.competitor, hud.competitorCups, on, kSideX, "RIVAL", kRival);
  hud.timeText = &Label("Time", on, "0", {120, 60}, {0, 400}, 48, SuiteUi::kGold);
  sv::RectTransform& bar = CanvasKit::Box("TimeBar", on, {110, 10}, {0, 360});
  CanvasKit::Fill(bar, {0, 0, 0, 0.5f}, false);
  sv::Image& left = CanvasKit::Fill(CanvasKit::Cover("Left", *bar.transform()), SuiteUi::kGold, false);
  left.type = sv::Image::Type::Filled;
  hud.timeImage = &left;
  // This text is switched off by itself as well, so showing it takes both the cover and its own
  // object. The same goes for the popups, the bonus tips and the action cup.
  hud.countDownText = &Label("CountDown", on, "", {300, 200}, {0, 60}, 150, SuiteUi::kGold);
  Off(*hud.countDownText->gameObject());
  hud.playerPlusScore = &Pop("PlayerPlusScore", on, -110, 150);
  hud.competitorPlusScore = &Pop("CompetitorPlusScore", on, 120, 230);
  // The tips are kept as game objects rather than texts, since their wording is fixed here and
  // only their visibility is left to change.
  hud.bonusActiveTip = &Off(*Label("BonusActive", on, "Off the board for the bonus!", {480, 40}, {0, -200}, 24,
                                   SuiteUi::kGold).gameObject());
  hud.bonusGetTip = &Off(*Label("BonusGet", on, "Bonus collected!", {460, 40}, {0, -240}, 28, SuiteUi::kGold).gameObject());
  hud.actionCup = &Square("ActionCup", on, {90, 90}, {0, 0}, {1, 0.8f, 0.2f});
  Off(*hud.actionCup->gameObject());
}

// Parented to the canvas instead of the HUD cover, so its visibility does not depend on
// hud.mainMenu. It has no dimming cover, and the court stays in view behind it.
void Waiting(MatchHud& hud, sv::Transform& canvas) {
  sv::RectTransform& box = CanvasKit::Box("WaitingPanel", canvas, {420, 70}, {0, 200});
  CanvasKit::Fill(box, {0, 0, 0, 0.6f}, false);
  Label("Text", *box.transform(), "Waiting for the last shots...", {420, 60}, {0, 0}, 28);
  hud.waitingPanel = &Off(*box.gameObject());
}

// Needs hud.menuManager already set, and takes the result panel as `over` so that ScorePanel holds
// both the manager and the panel that goes with it.
void Score(MatchHud& hud, sv::Transform& canvas, sv::GameObject& over) {
  sv::Transform& window = Window("ScorePanel", canvas, {440, 360}, hud.scorePanel);
  auto& panel = *window.parent()->gameObject()->AddComponent<ScorePanel>();
  panel._menuManager = hud.menuManager;
  panel._overPanel = &over;
  panel._title = &Label("Title", window, "", {420, 80}, {0, 110}, 56, SuiteUi::kGold);
  Label("YouCaption", window, "YOU", {180, 40}, {-100, 20}, 26, kYou);
  Label("RivalCaption", window, "RIVAL", {180, 40}, {100, 20}, 26, kRival);
  panel._playerScore = &Label("PlayerScore", window, "0", {180, 90}, {-100, -60}, 72);
  panel._competitorScore = &Label("CompetitorScore", window, "0", {180, 90}, {100, -60}, 72);
}

// Fills one column of the classic result. All of its texts are stored, the name included, so the
// panel can replace the placeholders "YOU", "RIVAL" and "0".
void OverSide(OverInfo& side, sv::Transform& window, float x, const char* name, const Color& color) {
  side._nameText = &Label(std::string(name) + "Name", window, name, {200, 40}, {x, 150}, 28, color);
  side._cupImage = &Square(std::string(name) + "Cup", window, {70, 70}, {x, 75}, kSlot);
  side._scoreText = &Label(std::string(name) + "Score", window, "0", {200, 70}, {x, 0}, 56);
  side._feeText = &Label(std::string(name) + "Coins", window, "0", {200, 44}, {x, -70}, 32, SuiteUi::kGold);
  side._winTag = &Off(*Label(std::string(name) + "WinTag", window, "WINNER", {200, 34}, {x, 192}, 24, SuiteUi::kGold)
                           .gameObject());
}

// The panel's object is returned instead of being stored in MatchHud; Score passes it on to
// ScorePanel. The local slot only carries it out of Window.
sv::GameObject& ClassicOver(sv::Transform& canvas) {
  sv::Ref<sv::GameObject> slot;
  sv::Transform& window = Window("ClassicOverPanel", canvas, {480, 560}, slot);
  auto& panel = *window.parent()->gameObject()->AddComponent<ClassicOverPanel>();
  panel._titleText = &Label("Title", window, "", {440, 70}, {0, 248}, 50, SuiteUi::kGold);
  OverSide(panel._player, window, -110, "YOU", kYou);
  OverSide(panel._competitor, window, 110, "RIVAL", kRival);
  panel._prizeText = &Label("Prize", window, "0", {240, 44}, {0, -155}, 34, SuiteUi::kGold);
  // Parented to the prize text, so the caption moves and hides with it, 35 above its centre.
  Label("PrizeCaption", *panel._prizeText->transform(), "PRIZE", {200, 30}, {0, 35}, 22, SuiteUi::kGold);
  // Buttons find their handler by its name as a string, so "BackToMainMenu" and "Replay" have to
  // match what the panel exposes.
  CanvasKit::MakeButton("MenuButton", window, "MENU", SuiteUi::kQuit, {190, 64}, {-105, -225}, panel, "BackToMainMenu");
  CanvasKit::MakeButton("ReplayButton", window, "PLAY AGAIN", SuiteUi::kGo, {190, 64}, {105, -225}, panel, "Replay");
  return *slot;
}

// Makes two texts for the set: a large one in the window that RoundPanel opens, and a small one on
// the HUD cover between the two side names. The second needs Hud to have run.
void Round(MatchHud& hud, sv::Transform& canvas) {
  sv::Transform& window = Window("RoundPanel", canvas, {400, 200}, hud.roundPanel);
  auto& panel = *window.parent()->gameObject()->AddComponent<CSRoundPanel>();
  panel._roundText = &Label("Round", window, "", {380, 100}, {0, 0}, 64, SuiteUi::kGold);
  hud.roundText = &Label("Set", *hud.mainMenu->transform(), "", {160, 34}, {0, 440}, 24);
  hud.roundScreen = &panel;
}

// Unlike OverSide, the name label is not stored, so it keeps the text given here.
void CSOverSide(CSOverInfo& side, sv::Transform& window, float x, const char* name, const Color& color) {
  Label(std::string(name) + "Name", window, name, {200, 40}, {x, 160}, 28, color);
  side._winTag = &Off(*Label(std::string(name) + "WinTag", window, "WINNER", {200, 34}, {x, 192}, 24, SuiteUi::kGold)
                           .gameObject());
  // One cup per set, going down: y is 80, 10, -60 for the first three. CSOver uses the same
  // formula for its scores, so both must change together to keep cup and score on one line. The
  // cups sit 70 further out than the column, at -180 and 180.
  for (int k = 0; k < ChampionshipsController::kSets; ++k) {
    const float y = 80 - 70.0f * static_cast<float>(k);
    side._cupImage[k] = &Square(std::string(name) + "Cup" + std::to_string(k + 1), window, {36, 36},
                                {x + (x < 0 ? -70.0f : 70.0f), y}, kSlot);
  }
}

// MatchHud gets this panel twice: overPanel is the object to show, overScreen the component on it.
void CSOver(MatchHud& hud, sv::Transform& canvas) {
  sv::Transform& window = Window("CSGameOverLayer", canvas, {480, 560}, hud.overPanel);
  auto& layer = *window.parent()->gameObject()->AddComponent<CSGameOverLayer>();
  layer._resultTag = &Label("Title", window, "", {440, 70}, {0, 248}, 50, SuiteUi::kGold);
  CSOverSide(layer._player, window, -110, "YOU", kYou);
  CSOverSide(layer._competitor, window, 110, "RIVAL", kRival);
  for (int k = 0; k < ChampionshipsController::kSets; ++k) {
    const float y = 80 - 70.0f * static_cast<float>(k);
    Label("SetCaption" + std::to_string(k + 1), window, "SET " + std::to_string(k + 1), {120, 40}, {0, y}, 24);
    layer._scoreBars[k].playerScoreText = &Label("PlayerSet" + std::to_string(k + 1), window, "0", {100, 50}, {-110, y}, 40, SuiteUi::kGold);
    layer._scoreBars[k].competitorScoreText = &Label("CompetitorSet" + std::to_string(k + 1), window, "0", {100, 50}, {110, y}, 40, SuiteUi::kGold);
  }
  // The totals stand below the last of three set rows, which is at -60. A fourth row would fall at
  // -130 and run into them.
  Label("SetsCaption", window, "SETS", {120, 40}, {0, -150}, 26);
  layer._playerWin = &Label("PlayerSets", window, "0", {100, 70}, {-110, -150}, 60);
  layer._competitorWin = &Label("CompetitorSets", window, "0", {100, 70}, {110, -150}, 60);
  hud.overScreen = &layer;
}

}  // namespace

// Each function receives the template's root object and adds the controller to it. Build does not
// call this, so registration has to be arranged separately, before a controller is asked for by
// name.
void MatchScreens::RegisterTemplates() {
  sv::Templates::Register(kClassicController, [](sv::GameObject& root) { root.AddComponent<ClassicModelController>(); });
  sv::Templates::Register(kTouramentController, [](sv::GameObject& root) { root.AddComponent<ChampionshipsController>(); });
}

void MatchScreens::Build(CourtHud& court) {
  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& hud = *canvas.gameObject()->AddComponent<MatchHud>();
  // The manager lives on an object of its own, so switching match panels on and off does not touch
  // it.
  hud.menuManager = sv::GameObject::Create("MatchMenuManager")->AddComponent<PanelManager>();
  Hud(hud, canvas);
  // The court's pause answers a match with the match's own pause panel.
  CanvasKit::MakeButton("MatchPauseButton", *hud.mainMenu->transform(), "PAUSE", SuiteUi::kQuit, {110, 40},
                        {0, 290}, court, "PauseGame");
  Waiting(hud, canvas);
  // The argument is evaluated first, so the result panel is complete before the score panel stores
  // a reference to it.
  Score(hud, canvas, ClassicOver(canvas));
  Round(hud, canvas);
  CSOver(hud, canvas);
}

}  // namespace suite
