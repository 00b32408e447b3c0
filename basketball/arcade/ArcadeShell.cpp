/*
 * Builds the arcade's menu screens and registers them as scenes. Each builder here starts from
 * Screen, which sets the view, adds the shared services and makes the canvas, then adds its own
 * widgets and puts its controller on the canvas object. Buttons and switches reach their
 * components through method names given as strings. SoundSwitches is shared with the stage's pause
 * window, so a change to it shows in both places.
 */
#include "basketball/arcade/ArcadeShell.h"

#include <string>
#include <utility>

#include "basketball/arcade/ArcadeKeepAlive.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/ArcadeServices.h"
#include "basketball/arcade/ArcadeStoreScene.h"
#include "basketball/arcade/Arcade_BSKLoadingController.h"
#include "basketball/arcade/Arcade_BSKSettingController.h"
#include "basketball/arcade/Arcade_BSKStartController.h"
#include "basketball/arcade/Arcade_BSKUIManager.h"
#include "basketball/arcade/Arcade_CoinBar.h"
#include "basketball/arcade/Arcade_StartUIController.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

using hub::CanvasKit;
using sv::Color;

const Color kBackdrop{0.07f, 0.08f, 0.16f};
const Color kGold{1.0f, 0.82f, 0.25f};
const Color kPlay{0.2f, 0.68f, 0.32f};
const Color kBlue{0.33f, 0.44f, 0.68f};
const Color kLeather{0.95f, 0.5f, 0.15f};
const Color kPanel{0.12f, 0.15f, 0.27f};
constexpr float kKnob = 48;

// A slider from 0 to 1 in whole steps, drawn as an on/off switch: a tap on its right half
// switches on, on its left half off.
sv::Slider& Switch(const std::string& caption, sv::Transform& panel, float y,
                   Arcade_BSKUIManager& ui, const char* method) {
  CanvasKit::Label(CanvasKit::Box(caption + "Label", panel, {190, 60}, {-90, y}), caption, 32,
                   Color::white());
  auto& track = CanvasKit::Box(caption + "Bar", panel, {150, 56}, {100, y});
  CanvasKit::Fill(track, {0.05f, 0.06f, 0.12f}, true);
  auto& area = CanvasKit::Cover("Fill Area", *track.transform());
  // Takes 4 off each side, so the track's dark fill remains as a rim around the coloured part.
  area.SetSizeDelta({-8, -8});
  auto& fill = CanvasKit::Cover("Fill", *area.transform());
  CanvasKit::Fill(fill, kPlay, false);
  auto& slide = CanvasKit::Cover("Handle Slide Area", *track.transform());
  // Narrowing the area by one knob keeps the knob inside the track: 150 - 48 leaves 102, so its
  // centre moves between -51 and 51 and its edges reach 75 at most, half the track's width.
  slide.SetSizeDelta({-kKnob, 0});
  auto& knob = CanvasKit::Box("Handle", *slide.transform(), {kKnob, kKnob});
  CanvasKit::Fill(knob, Color::white(), false);
  auto& bar = *track.gameObject()->AddComponent<sv::Slider>();
  bar.fillRect = &fill;
  bar.handleRect = &knob;
  bar.SetWholeNumbers(true);
  bar.SetMaxValue(1);
  // Bound after the whole-number rule and the maximum are set, so no change of value during that
  // set-up calls the method.
  bar.onValueChanged.Bind(ui, method);
  return bar;
}

void Settings(sv::Transform& canvas, Arcade_StartUIController& start) {
  auto& layer = CanvasKit::Cover("SettingLayer", canvas);
  CanvasKit::Fill(layer, {0, 0, 0, 0.6f}, true);
  auto& panel = CanvasKit::Box("rect", *layer.transform(), {420, 420});
  CanvasKit::Fill(panel, kPanel, true);
  CanvasKit::Label(CanvasKit::Box("Title", *panel.transform(), {400, 60}, {0, 160}), "SETTINGS",
                   40, kGold);
  ArcadeShell::SoundSwitches(*layer.gameObject(), panel, 60);
  CanvasKit::MakeButton("CloseButton", *panel.transform(), "CLOSE", kPlay, {220, 64},
                        {0, -140}, start, "closeSettingCallback");
  layer.gameObject()->SetActive(false);
  start.settingLayer = layer.gameObject();
}

}  // namespace

// Defined here so that the header need not include ArcadeScene.h. The initialiser is a constant
// expression, so the pointer is valid before any dynamic initialisation runs.
const char* const ArcadeShell::kGameScene = ArcadeScene::kStaticName;

// Splits the work over two components: the one on the panel receives the switches' changes, the
// one on `layer` holds pointers to the panel and both sliders. The first must exist before the
// switches, which bind to it. The second switch sits 90 below the first, so a `top` of 60 puts it
// at -30.
Arcade_BSKUIManager& ArcadeShell::SoundSwitches(sv::GameObject& layer, sv::RectTransform& panel,
                                                float top) {
  auto& ui = *panel.gameObject()->AddComponent<Arcade_BSKUIManager>();
  auto& settings = *layer.AddComponent<Arcade_BSKSettingController>();
  settings.rect = &panel;
  settings.musicBar = &Switch("MUSIC", *panel.transform(), top, ui, "MusicSetting");
  settings.audioBar = &Switch("SOUND", *panel.transform(), top - 90, ui, "EffectSetting");
  return ui;
}

void ArcadeShell::Register() {
  // These scenes pass -1 where the stages pass their game number, so they have to be opened by
  // name.
  sv::SceneManager::Register({-1, kBootScene, [](sv::Scene&) { BuildBoot(); }});
  sv::SceneManager::Register({-1, kStartScene, [](sv::Scene&) { BuildStart(); }});
  sv::SceneManager::Register({-1, kLoadingScene, [](sv::Scene&) { BuildLoading(); }});
  sv::SceneManager::Register({-1, kBallScene, [](sv::Scene&) { ArcadeStoreScene::Build(); }});
}

// Returns the transform of the new canvas, to which callers attach their controller. Since the
// services are added here, anything that must precede them, such as the boot screen's music, has
// to be made before this call.
sv::Transform& ArcadeShell::Screen(const char* title) {
  hub::CasualStage::View({0, 0, -6}, {0, 0, 0}, 40, kBackdrop);
  ArcadeServices::Add();
  sv::GameObject& root = *sv::GameObject::Create("Canvas");
  CanvasKit::MakeCanvas(root, 0);
  CanvasKit::Label(CanvasKit::Box("Title", *root.transform(), {500, 130}, {0, 340}), title, 48,
                   kGold);
  return *root.transform();
}

void ArcadeShell::CoinBar(sv::Transform& canvas) {
  auto& bar = CanvasKit::Box("CoinBar", canvas, {200, 56}, {150, 455});
  CanvasKit::Fill(bar, {0.05f, 0.06f, 0.12f, 0.8f}, false);
  CanvasKit::Fill(CanvasKit::Box("Coin", *bar.transform(), {40, 40}, {-70, 0}), kGold, false)
      .SetSprite("Circle");
  auto& coins = *bar.gameObject()->AddComponent<Arcade_CoinBar>();
  coins.coinText = &CanvasKit::Label(CanvasKit::Box("coinText", *bar.transform(), {130, 50}, {25, 0}),
                                     "0", 32, Color::white());
  // Coins for an offer watched to its end.
  auto& ui = *bar.gameObject()->AddComponent<Arcade_BSKUIManager>();
  // Hangs below the bar: the button spans -34 to -78 while the bar ends at -28, so whoever places
  // the bar must leave room beneath it.
  CanvasKit::MakeButton("MoreCoinsButton", *bar.transform(), "+ COINS", kPlay, {150, 44}, {0, -56}, ui,
                        "GetMoreCoinButtonClick");
}

void ArcadeShell::BuildStart() {
  sv::Transform& canvas = Screen("ARCADE BASKETBALL");
  CoinBar(canvas);
  CanvasKit::Fill(CanvasKit::Box("Ball", canvas, {220, 220}, {0, 120}), kLeather, false)
      .SetSprite("Circle");
  auto& start = *canvas.gameObject()->AddComponent<Arcade_StartUIController>();
  CanvasKit::MakeButton("PlayButton", canvas, "PLAY", kPlay, {320, 90}, {0, -80}, start,
                        "playBtnCallback");
  CanvasKit::MakeButton("BallsButton", canvas, "BALLS", kBlue, {320, 80}, {0, -190}, start,
                        "ballsBtnCallback");
  CanvasKit::MakeButton("SettingButton", canvas, "SETTINGS", kBlue, {320, 80}, {0, -290},
                        start, "settingBtnCallback");
  // Each pair is a caption and the name of the start controller's method that its button calls.
  const std::pair<const char*, const char*> extras[] = {{"MORE", "moreGameBtnCallback"},
                                                        {"SPIN", "spinBtnCallback"},
                                                        {"SHARE", "shareBtnCallback"},
                                                        {"LIKE", "likeBtnCallback"},
                                                        {"RANK", "rankBtnCallback"}};
  // Five buttons 96 wide in steps of 104 have centres from -208 to 208, with gaps of 8. Adding a
  // pair means moving this start to keep the row centred.
  float x = -208;
  for (const auto& [caption, method] : extras) {
    CanvasKit::MakeButton(std::string(caption) + "Button", canvas, caption, kBlue, {96, 56},
                          {x, -390}, start, method);
    x += 104;
  }
  // Built last, so the settings cover comes after the menu's buttons on the canvas.
  Settings(canvas, start);
}

// The music player made here lives on through the arcade's screens; a boot screen opened
// again keeps the one that already plays.
void ArcadeShell::BuildBoot() {
  sv::GameObject* kept = sv::GameObject::Find(ArcadeServices::kMusicName);
  // Settled before Screen runs, so that ArcadeServices::Add finds this player and makes no other.
  sv::GameObject& music = kept ? *kept : ArcadeServices::Music();
  // A player that was kept may already carry the component, so the check prevents a second copy.
  // Screen adds the configuration it watches for later in this same build.
  if (!music.GetComponent<ArcadeKeepAlive>()) music.AddComponent<ArcadeKeepAlive>();
  sv::Transform& canvas = Screen("ARCADE BASKETBALL");
  CanvasKit::Fill(CanvasKit::Box("Ball", canvas, {220, 220}, {0, 60}), kLeather, false)
      .SetSprite("Circle");
  auto& boot = *canvas.gameObject()->AddComponent<Arcade_BSKStartController>();
  // Despite the field's name, what it receives is the music player's object.
  boot.gameController = &music;
}

void ArcadeShell::BuildLoading() {
  sv::Transform& canvas = Screen("ARCADE BASKETBALL");
  CanvasKit::Label(CanvasKit::Box("Loading", canvas, {400, 60}), "LOADING...", 40,
                   Color::white());
  // The controller is handed no pointers, not even the label, whose text is fixed here.
  canvas.gameObject()->AddComponent<Arcade_BSKLoadingController>();
}

}  // namespace arcade
