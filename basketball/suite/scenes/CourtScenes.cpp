/*
 * Builds a playable court scene in code, one registered scene per court. Build prepares the global
 * data and templates, then the court and camera, then the canvas, and last the match screens and
 * the chain's canvas, which both take the finished CourtHud. Helpers pass it along and store their
 * widgets in its fields or in the screen component they add. Buttons reach their component through
 * a method name given as text, so renaming a method means changing the string here too. The
 * single-player type and play model are read while building, so set them before the scene loads.
 */
#include "basketball/suite/scenes/CourtScenes.h"

#include <array>

#include "basketball/suite/court/EnergyBar.h"
#include "basketball/suite/court/MainCameraCore.h"
#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/court/SuiteCourt.h"
#include "basketball/suite/court/SuiteIcons.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/ControllerCreator.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/scenes/SuiteTemplates.h"
#include "basketball/suite/screens/ChallengeScreen.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/MatchScreens.h"
#include "basketball/suite/screens/MissionScreen.h"
#include "basketball/suite/screens/ModeResultScreen.h"
#include "basketball/suite/screens/NewGuideScreen.h"
#include "basketball/suite/screens/PausePanel.h"
#include "basketball/suite/screens/SingleExtraUIManager.h"
#include "basketball/suite/screens/SingleGameOverUIManager.h"
#include "basketball/suite/screens/SingleMainMenu.h"
#include "basketball/suite/screens/SinglePauseUIManager.h"
#include "basketball/suite/screens/SinglePlayerPage.h"
#include "hub/CanvasKit.h"
#include "hub/ChainCanvas.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;
using sv::Vector2;

// Each court has a sky of its own.
constexpr std::array<Color, SceneNames::kCourts> kSkies{{{0.55f, 0.68f, 0.85f},
                                                          {0.85f, 0.62f, 0.45f},
                                                          {0.35f, 0.4f, 0.6f},
                                                          {0.6f, 0.8f, 0.7f},
                                                          {0.2f, 0.22f, 0.3f}}};
// Button colours follow meaning: kGo goes on with the game, kAgain starts it over, kQuit pauses,
// declines or leaves. kGold is for titles and for figures that should stand out.
const Color kGo{0.2f, 0.65f, 0.3f};
const Color kAgain{0.25f, 0.45f, 0.8f};
const Color kQuit{0.45f, 0.45f, 0.5f};
const Color kGold{1, 0.85f, 0.3f};

sv::Text& Label(const char* name, sv::Transform& parent, const char* text, Vector2 size, Vector2 at,
                int fontSize, const Color& color = Color::white()) {
  return CanvasKit::Label(CanvasKit::Box(name, parent, size, at), text, fontSize, color);
}

// A dimmed full-screen panel with a window and a title; answers the window.
sv::Transform& Panel(const char* name, sv::Transform& canvas, const char* title,
                     sv::Ref<sv::GameObject>& slot, Vector2 size = {460, 520}) {
  // Two layers: the cover dims the screen and the window sits on it as a child. Callers get the
  // window to fill, and reach the cover through its parent() to add the panel's component.
  sv::RectTransform& cover = CanvasKit::Cover(name, canvas);
  CanvasKit::Fill(cover, {0, 0, 0, 0.55f}, true);
  sv::RectTransform& window = CanvasKit::Box("Window", *cover.transform(), size);
  CanvasKit::Fill(window, {0.12f, 0.14f, 0.2f, 0.95f}, true);
  // The title hangs 60 below the top edge whatever the size: a height of 520 puts it at 260 - 60 =
  // 200, a height of 820 at 350.
  Label("Title", *window.transform(), title, {440, 70}, {0, size.y / 2 - 60}, 44, kGold);
  // The panel starts hidden. The slot keeps the cover and not the window, so switching that one
  // object shows or hides the dimming and the window together.
  cover.gameObject()->SetActive(false);
  slot = cover.gameObject();
  return *window.transform();
}

void Button(const char* name, sv::Transform& parent, const char* caption, const Color& color,
            Vector2 at, sv::Component& target, const char* method) {
  CanvasKit::MakeButton(name, parent, caption, color, {300, 72}, at, target, method);
}

// A number at the top of the screen with what it counts written under it.
sv::Text& Counter(const char* name, sv::Transform& hud, const char* caption, float x, const Color& color) {
  // The number starts empty and is the parent of its caption, so a caller that hides the number's
  // object takes the caption away with it.
  sv::Text& number = Label(name, hud, "", {160, 60}, {x, 340}, 40, color);
  Label("Caption", *number.transform(), caption, {160, 30}, {0, -38}, 20, color);
  return number;
}

EnergyBar& Energy(sv::Transform& hud) {
  sv::RectTransform& box = CanvasKit::Box("EnergyBar", hud, {300, 26}, {0, 250});
  auto& bar = *box.gameObject()->AddComponent<EnergyBar>();
  bar._barBg = &CanvasKit::Fill(box, {0, 0, 0, 0.5f}, false);
  sv::Image& fill = CanvasKit::Fill(CanvasKit::Cover("Fill", *box.transform()), {1, 0.55f, 0.1f}, false);
  // A filled image draws only the share set by its fill amount, so with 0 the bar starts empty
  // over its dark background.
  fill.type = sv::Image::Type::Filled;
  fill.SetFillAmount(0);
  bar._bar = &fill;
  bar._text = &Label("Factor", *box.transform(), "X1", {80, 30}, {190, 0}, 24);
  // Only entry 1 is set here; the other text colours stay as EnergyBar has them.
  bar._textColors[1] = {1, 0.45f, 0.1f};
  return bar;
}

PlusScoreText& PlusLabel(sv::Transform& canvas) {
  sv::RectTransform& box = CanvasKit::Box("PlusScore", canvas, {420, 140}, {0, 130});
  auto& plus = *box.gameObject()->AddComponent<PlusScoreText>();
  plus._scoreText = &Label("Points", *box.transform(), "", {420, 80}, {0, 30}, 56);
  plus._descText = &Label("Kind", *box.transform(), "", {420, 50}, {0, -40}, 30);
  // Hidden until there is something to show; both texts are empty at this point.
  box.gameObject()->SetActive(false);
  return plus;
}

void GameHud(CourtHud& hud, sv::Transform& canvas) {
  sv::RectTransform& cover = CanvasKit::Cover("GameHud", canvas);
  sv::Transform& on = *cover.transform();
  hud.mainMenu = cover.gameObject();
  hud.scoreText = &Label("Score", on, "0", {240, 80}, {0, 340}, 64);
  hud.timeText = &Counter("Time", on, "TIME", 190, Color::white());
  // Balls stands at the same x as Time, so the two would overlap if both were showing. The header
  // below gets each counter's object and can switch them separately.
  hud.ballText = &Counter("Balls", on, "BALLS", 190, Color::white());
  hud.targetText = &Counter("Target", on, "TARGET", -190, kGold);
  auto& header = *cover.gameObject()->AddComponent<SingleMainMenu>();
  header._timePanel = hud.timeText->gameObject();
  header._ballPanel = hud.ballText->gameObject();
  header._targetPanel = hud.targetText->gameObject();
  // Top right, clear of the pause button and the chain's level badge; a long name shrinks.
  header._playerName = &Label("PlayerName", on, "", {130, 40}, {200, 425}, 24);
  header._playerName->bestFit = true;
  hud.energyBar = &Energy(on);
  hud.countDownText = &Label("CountDown", on, "", {300, 200}, {0, 60}, 150, kGold);
  hud.countDownText->gameObject()->SetActive(false);
  CanvasKit::MakeButton("PauseButton", on, "PAUSE", kQuit, {110, 50}, {-205, 425}, hud, "PauseGame");
  hud.tutorialText = &Label("Tutorial", on, "Swipe up to shoot", {440, 50}, {0, -300}, 30);
  // Tips are made hidden and kept as objects, not as texts, because the hud has to switch them on
  // and off.
  auto tip = [&](const char* name, const char* text, float y) {
    sv::Text& label = Label(name, on, text, {460, 44}, {0, y}, 28, kGold);
    label.gameObject()->SetActive(false);
    return label.gameObject();
  };
  // Made without words, unlike the tip below, so its text must be filled in before showing it is
  // of any use.
  hud.bonusActiveTip = tip("BonusActive", "", -200);
  hud.bonusGetTip = tip("BonusGet", "Bonus collected!", -240);
  // The whole game HUD starts hidden; hud.mainMenu holds this cover, so activating that brings up
  // everything built above except what is hidden by itself.
  cover.gameObject()->SetActive(false);
}

// The figures of a game, one row each, from `top` down; the score (text 0) stands above them.
void StatRows(std::array<sv::Ref<sv::Text>, SingleStats::kTexts>& texts, sv::Transform& window, float top) {
  // With top at 130 the score lands at 235, clear of the first row.
  texts[0] = &Label("Score", window, "0", {440, 80}, {0, top + 105}, 64, kGold);
  struct Row {
    int text;
    const char* caption;
  };
  // The number is the slot in `texts`, while the order of the table is the order on screen: POINTS
  // is the second row but lives in slot 6. Together with the score in slot 0 the rows fill slots 0
  // to 7, and the screens read the texts by those slots, so reorder rows freely but keep their
  // numbers.
  constexpr std::array<Row, 7> kRows{{{1, "BEST"}, {6, "POINTS"}, {2, "SHOTS"}, {3, "GOALS"},
                                      {4, "CLEAN GOALS"}, {5, "ACCURACY"}, {7, "LONGEST RUN"}}};
  for (size_t i = 0; i < kRows.size(); ++i) {
    // Rows are 44 apart: with top at 130 the first is at 130 and the seventh at 130 - 264 = -134.
    const float y = top - 44.0f * static_cast<float>(i);
    Label(kRows[i].caption, window, kRows[i].caption, {260, 40}, {-90, y}, 26);
    texts[kRows[i].text] = &Label("Value", window, "0", {140, 40}, {150, y}, 28, kGold);
  }
}

// At 200 wide, two of these fit side by side: centred at -110 and 110 they cover -210 to -10 and
// 10 to 210, leaving a gap of 20.
void SmallButton(const char* name, sv::Transform& parent, const char* caption, const Color& color, Vector2 at,
                 sv::Component& target, const char* method) {
  CanvasKit::MakeButton(name, parent, caption, color, {200, 68}, at, target, method);
}

// The mode's own result screen, on the figures the game-over screen shows; it opens the buttons.
ModeResultScreen* ModeScreen(sv::GameObject& panel, SingleType type) {
  switch (type) {
    case SingleType::ARCADE:
      return panel.AddComponent<ArcadeUIManager>();
    case SingleType::TIME_ATTACK:
      return panel.AddComponent<TimeAttackUIManager>();
    case SingleType::NOT_MISS:
      return panel.AddComponent<NotMissUIManager>();
    case SingleType::FREE_THROW:
      return panel.AddComponent<FreeThrowUIManager>();
    case SingleType::THREE_POINT:
      return panel.AddComponent<ThreePointUIManager>();
    // These two have no result screen of their own. The null answer tells GameOver to leave the
    // buttons visible and point them at the general game-over screen.
    case SingleType::CHALLENGE:
    case SingleType::NONE:
      break;
  }
  return nullptr;
}

// Hands over the labels StatRows has already made, so both components on the panel refer to the
// same texts and StatRows must run first. The slots have to match its table; slot 6, POINTS, is
// not passed on.
void Figures(ModeResultScreen& mode, const std::array<sv::Ref<sv::Text>, SingleStats::kTexts>& texts) {
  mode._scoreText = texts[0];
  mode._highScoreText = texts[1];
  mode._shotsText = texts[2];
  mode._goalsText = texts[3];
  mode._clearGoalsText = texts[4];
  mode._successText = texts[5];
  mode._maxCombsText = texts[7];
}

// The end of a game: the mode, its figures, the coins won and a new best; the buttons follow
// once the figures are up.
void GameOver(CourtHud& hud, sv::Transform& canvas, SingleType type) {
  sv::Transform& over = Panel("GameOverPanel", canvas, "GAME OVER", hud.gameOverMenu, {480, 820});
  // The components belong on the cover, which is the object hud.gameOverMenu switches, and not on
  // the window inside it.
  sv::GameObject& panel = *over.parent()->gameObject();
  auto& screen = *panel.AddComponent<SingleGameOverUIManager>();
  const int mode = static_cast<int>(type);
  // The type's number doubles as an index into the single-player page's buttons, so the caption
  // matches the one the player chose. A type outside that table gets no caption.
  if (mode >= 0 && mode < SinglePlayerPage::kModes) {
    Label("Mode", over, SinglePlayerPage::kButtons[static_cast<size_t>(mode)].caption, {440, 36}, {0, 292}, 26);
  }
  StatRows(screen._infoTexts, over, 130);
  screen._highScoreTag = Label("NewBest", over, "NEW BEST!", {300, 36}, {0, 172}, 28, {1, 0.45f, 0.2f}).gameObject();
  Label("CoinsCaption", over, "COINS", {260, 44}, {-90, -185}, 30, kGold);
  screen._rewardText = &Label("Coins", over, "0", {140, 44}, {150, -185}, 32, kGold);
  sv::RectTransform& buttons = CanvasKit::Box("Buttons", over, {440, 80}, {0, -300});
  // The buttons go to the general screen unless the mode has a result screen, which then takes
  // them over. The target must be settled before the buttons are made below.
  sv::Component* target = &screen;
  if (ModeResultScreen* result = ModeScreen(panel, type)) {
    Figures(*result, screen._infoTexts);
    // On an object of its own: it closes the buttons after the screen has gone.
    result->_buttonManager = sv::GameObject::Create("ResultButtonsManager")->AddComponent<PanelManager>();
    result->_menu = buttons.gameObject();
    // The row is hidden as a whole, and _menu holds it so that the result screen can open it.
    // Without a result screen this is skipped and the buttons show along with the panel.
    buttons.gameObject()->SetActive(false);
    hud.resultScreen = result;
    target = result;
  }
  // The two possible targets name the same action differently, Replay on the general screen and
  // Restart on a mode's screen, so the string has to follow the target. Both answer to Home.
  SmallButton("AgainButton", *buttons.transform(), "PLAY AGAIN", kAgain, {-110, 0}, *target,
              target == &screen ? "Replay" : "Restart");
  SmallButton("MenuButton", *buttons.transform(), "MENU", kQuit, {110, 0}, *target, "Home");
}

// The pause of a match whose clock runs on: the players may go back or leave (in the
// championship, leaving ends it).
void MatchPause(CourtHud& hud, sv::Transform& canvas) {
  sv::Transform& window = Panel("MatchPausePanel", canvas, "PAUSED", hud.matchPauseMenu, {460, 420});
  auto& pause = *window.parent()->gameObject()->AddComponent<PausePanel>();
  // Without global data this counts as an ordinary match. The choice is made once, while building,
  // and settles both the notice and the method the quit button calls.
  const GlobalData* data = GlobalData::share.get();
  const bool championship = data && data->_playModel == ControllerMode::Tourament;
  Label("Running", window, championship ? "The clock runs on; quitting ends the championship" : "The clock runs on",
        {420, 80}, {0, 80}, 26);
  Button("ResumeButton", window, "RESUME", kGo, {0, -20}, pause, "Resume");
  Button("QuitButton", window, "QUIT", kQuit, {0, -110}, pause, championship ? "QuitChampionShips" : "Quit");
}

void Pause(CourtHud& hud, sv::Transform& canvas) {
  sv::Transform& window = Panel("PausePanel", canvas, "PAUSED", hud.pauseMenu, {480, 760});
  auto& screen = *window.parent()->gameObject()->AddComponent<SinglePauseUIManager>();
  // Copies the manager as it is now, so Hud must have set hud.menuManager before the screens are
  // built.
  screen._menuManager = hud.menuManager;
  // The lowest row ends at -134 - 20 = -154 and the Continue button begins at -205 + 36 = -169, so
  // another row would run into the button.
  StatRows(screen._infoTexts, window, 130);
  Button("ContinueButton", window, "CONTINUE", kGo, {0, -205}, screen, "Continue");
  SmallButton("ReplayButton", window, "REPLAY", kAgain, {-110, -295}, screen, "Replay");
  SmallButton("HomeButton", window, "HOME", kQuit, {110, -295}, screen, "Home");
}

// Time or balls for cash, or for a video when the host has one; the bar shows the offer's time.
void Extra(CourtHud& hud, sv::Transform& canvas) {
  sv::Transform& extra = Panel("ExtraPanel", canvas, "OUT!", hud.extraMenu);
  auto& offer = *extra.parent()->gameObject()->AddComponent<SingleExtraUIManager>();
  // Looks up the label Panel made by its object name, so that the offer can change the heading.
  // Renaming "Title" in Panel would break this lookup.
  offer._titleText = extra.Find("Title")->GetComponent<sv::Text>();
  offer._extraText = &Label("Offer", extra, "", {420, 70}, {0, 110}, 48);
  sv::RectTransform& bar = CanvasKit::Box("Countdown", extra, {360, 18}, {0, 45});
  CanvasKit::Fill(bar, {0, 0, 0, 0.5f}, false);
  sv::Image& left = CanvasKit::Fill(CanvasKit::Cover("Left", *bar.transform()), {1, 0.55f, 0.1f}, false);
  // Drawn by fill amount, so the offer can shorten the bar through _progressImage without resizing
  // it.
  left.type = sv::Image::Type::Filled;
  offer._progressImage = &left;
  sv::RectTransform& cost = CanvasKit::Box("CostBg", extra, {220, 50}, {0, -25});
  offer._costBg = &CanvasKit::Fill(cost, {0.2f, 0.5f, 0.3f, 1}, false);
  Label("CashCaption", *cost.transform(), "CASH", {100, 40}, {-50, 0}, 24);
  offer._costText = &Label("Cost", *cost.transform(), "", {100, 40}, {50, 0}, 30, kGold);
  // Takes the same place as the cash cost above, so only one of the two can be read at a time; the
  // offer holds both images to choose between them.
  sv::RectTransform& video = CanvasKit::Box("Video", extra, {300, 50}, {0, -25});
  offer._videoImage = &CanvasKit::Fill(video, {0.5f, 0.3f, 0.7f, 1}, false);
  Label("VideoCaption", *video.transform(), "WATCH A VIDEO", {300, 40}, {0, 0}, 26);
  sv::RectTransform& use = CanvasKit::Box("UseCash", extra, {300, 30}, {0, -70});
  // With an alpha of 0 the image draws nothing. It is there as a handle for the offer, with the
  // caption as its child.
  offer._useImage = &CanvasKit::Fill(use, {0, 0, 0, 0}, false);
  Label("UseCaption", *use.transform(), "pay with cash", {300, 30}, {0, 0}, 20);
  Button("ReviveButton", extra, "REVIVE", kGo, {0, -130}, offer, "Use");
  Button("DeclineButton", extra, "NO THANKS", kQuit, {0, -210}, offer, "NoUse");
}

// The reward of a mission: its icon and the amount beside it.
void Reward(MissionScreen& screen, sv::Transform& window, float y) {
  // The coin icon has index 0 and the cash icon index 1; keep that order. The image itself gets no
  // sprite here, only a white tint that leaves an icon's colours as they are.
  screen._rewardSprite = {SuiteIcons::Coin(), SuiteIcons::Cash()};
  screen._rewardImage = &CanvasKit::Fill(CanvasKit::Box("RewardIcon", window, {48, 48}, {-50, y}), Color::white(), false);
  screen._rewardText = &Label("Reward", window, "", {160, 50}, {40, y}, 36, kGold);
}

// The briefing before a mission game and the screen of its goal met.
void Missions(CourtHud& hud, sv::Transform& canvas) {
  sv::Transform& brief = Panel("MissionPanel", canvas, "MISSION", hud.missionDisplay);
  auto& display = *brief.parent()->gameObject()->AddComponent<MissionDisplay>();
  display._descText = &Label("Desc", brief, "", {420, 130}, {0, 100}, 30);
  Reward(display, brief, 0);
  Button("PlayButton", brief, "PLAY", kGo, {0, -120}, display, "Play");
  // Built like the briefing but as a separate panel in its own hud slot, so each has its own
  // reward icon and text.
  sv::Transform& done = Panel("MissionDonePanel", canvas, "MISSION DONE", hud.missionSucceed);
  auto& succeed = *done.parent()->gameObject()->AddComponent<MissionSucceed>();
  Label("Collect", done, "Collect the reward from the missions list", {420, 80}, {0, 110}, 24);
  Reward(succeed, done, 20);
  Button("MissionsButton", done, "MISSIONS", kGo, {0, -130}, succeed, "GoTask");
}

void Screens(CourtHud& hud, sv::Transform& canvas, SingleType type) {
  GameOver(hud, canvas, type);
  Pause(hud, canvas);
  MatchPause(hud, canvas);
  Extra(hud, canvas);

  ChallengeScreen::Build(hud, canvas);

  Missions(hud, canvas);
}

// The CourtHud sits on the canvas object itself. The manager comes first because the pause screen
// copies it, and the type is passed down only to pick the game-over screen's caption and result
// component.
CourtHud& Hud(SingleType type) {
  sv::Transform& canvas = CasualStage::Canvas();
  auto& hud = *canvas.gameObject()->AddComponent<CourtHud>();
  hud.menuManager = sv::GameObject::Create("MenuManager")->AddComponent<PanelManager>();
  GameHud(hud, canvas);
  hud.plusScoreText = &PlusLabel(canvas);
  Screens(hud, canvas, type);
  return hud;
}

}  // namespace

void CourtScenes::Register() {
  for (int court = 1; court <= SceneNames::kCourts; ++court) {
    // Courts count from 1. The lambda captures the number by value, because it runs when the scene
    // is built, long after this loop variable is gone.
    sv::SceneManager::Register({-1, SceneNames::Court(court), [court](sv::Scene&) { Build(court); }});
  }
}

void CourtScenes::Build(int court) {
  // Has to come first: the code below uses this data, and MatchPause reads it through
  // GlobalData::share.
  GlobalData& data = SuiteGlobal::Ensure();
  SuiteTemplates::Register();
  // Records the court really being built, so the data agrees with the scene even when it was
  // loaded directly.
  data._gameSceneId = court;
  SuiteCourt::Build();
  // Turns the court number into an index from 0: court 1 takes sky 0 and court 5 takes sky 4. The
  // modulo keeps larger numbers inside the table; the court must be at least 1.
  sv::Camera& camera = CasualStage::View({0, 2.6f, -5}, {0, 3, 0}, 60, kSkies[(court - 1) % SceneNames::kCourts]);
  camera.gameObject()->AddComponent<MainCameraCore>();
  // What the camera looks at between shots: just below the ring.
  sv::GameObject::Create(SuiteTemplates::kCameraLook)
      ->transform()
      ->SetPosition({0, SuiteCourt::kRingHeight - 0.4f, 0});
  auto& creator = *sv::GameObject::Create("ControllerCreator")->AddComponent<ControllerCreator>();
  // The creator receives template names, not objects, so a controller can be made later for the
  // chosen kind of play. Each name must be registered by then, which SuiteTemplates::Register
  // above and the two calls below see to.
  creator._singleController = SuiteTemplates::kSingleController;
  creator._newGuideController = NewGuideScreen::kTemplate;
  creator._classicController = MatchScreens::kClassicController;
  creator._touramentController = MatchScreens::kTouramentController;
  NewGuideScreen::Register();
  MatchScreens::RegisterTemplates();
  // The game-over screen is fixed by the type at this moment; changing _singleType afterwards does
  // not rebuild it.
  CourtHud& hud = Hud(data._singleType);
  MatchScreens::Build(hud);
  hub::MainCanvasScript& chain = hub::ChainCanvas::Add(0);
  // The stored level counts from 0 and the chain's from 1, so a progress of 0 is passed as level
  // 1. The chain gets the hud and the names of its methods to call.
  hub::ChainCanvas::StandAlone(chain, data.GetChallengeProgress().level + 1, hud, "NextLevel",
                               "SkipLevel");
  // The level badge counts challenge levels; the other modes have none.
  if (sv::Transform* badge = chain.transform()->Find("LevelBadge")) {
    badge->gameObject()->SetActive(data._singleType == SingleType::CHALLENGE);
  }
}

}  // namespace suite
