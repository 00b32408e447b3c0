/*
 * Builds the stand-alone game's menu screens in code and registers them with the scene manager.
 * Both menus start from Screen, which sets the view, canvas, title and music, then add their own
 * component and wire buttons to its methods by name. Level scenes take another path: each
 * registered builder first stores its layout index in the preferences and then lets AxeScene make
 * the playing field.
 */
#include "sports/axe/AxeMenus.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/CameraShaker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/axe/AXEMainMenu.h"
#include "sports/axe/AxeLayouts.h"
#include "sports/axe/AxeProgress.h"
#include "sports/axe/AxeScene.h"
#include "sports/axe/ButtonCanvas.h"
#include "sports/axe/LSCanvas.h"
#include "sports/axe/LevelNumber.h"
#include "sports/axe/Servicemanager.h"
#include "sports/axe/AdMobManager.h"

namespace axe {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;

const Color kWood{0.55f, 0.35f, 0.2f}, kDark{0.12f, 0.14f, 0.2f, 0.85f};
// The store page the rating button opens.
constexpr const char* kStorePage = "https://slugvane.example/axe";

// Each menu calls this first, since the canvas it returns carries the menu's component and
// buttons.
sv::Transform& Screen(const std::string& title) {
  CasualStage::View({0, 1, -5}, {0, 1, 0}, 60, {0.3f, 0.22f, 0.18f});
  sv::Transform& canvas = CasualStage::Canvas();
  CasualStage::Hint("Title", canvas, title, {500, 100}, {0, 390}, 56);
  auto& music = *sv::GameObject::Create("BGMusic");
  music.SetTag(BGMusic::kTag);
  music.AddComponent<BGMusic>();
  CasualStage::Sound(music, "Sound/BgmMenu", true, true);
  return canvas;
}

void BuildMainMenu(sv::Scene&) {
  sv::Transform& canvas = Screen("AXE THROW");
  auto& menu = *canvas.gameObject()->AddComponent<AXEMainMenu>();
  menu.bestScore = &CasualStage::Hint("BestScore", canvas, "", {400, 50}, {0, 290}, 32);
  // Buttons name their method as text, so renaming a method of the menu means changing the string
  // here too.
  CanvasKit::MakeButton("PlayButton", canvas, "PLAY", kWood, {300, 110}, {0, 40}, menu, "Play");
  sv::Button& mute = CanvasKit::MakeButton("MuteButton", canvas, "SOUND", kDark, {220, 80},
                                           {0, -100}, menu, "MuteUnmute");
  menu.muteButton = mute.GetComponent<sv::Image>();
  CanvasKit::MakeButton("RateButton", canvas, "RATE", kDark, {200, 80}, {-110, -210}, menu, "Rating");
  CanvasKit::MakeButton("LeaderboardButton", canvas, "SCORES", kDark, {200, 80}, {110, -210}, menu,
                        "LeaderboardUI");
  menu.link = kStorePage;
  // The axe that strikes the title: a split mark across it, its thud and a shaken camera.
  auto& crack = CanvasKit::Box("Crack", canvas, {16, 120}, {60, 390});
  crack.transform()->SetLocalEulerAngles({0, 0, -20});
  CanvasKit::Fill(crack, {0.1f, 0.05f, 0.02f, 0.9f}, false);
  menu.crack = crack.gameObject();
  auto& thud = *sv::GameObject::Create("AxeHitSound");
  menu.axeAs = &CasualStage::Sound(thud, "Sound/AxeHit", false, false);
  // The lookup assumes a camera with this tag, so it has to come after Screen has set up the view.
  sv::GameObject::FindWithTag("MainCamera")->AddComponent<sv::CameraShaker>();
  sv::GameObject::Create("Servicemanager")->AddComponent<Servicemanager>();
  sv::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
}

void BuildLevelSelection(sv::Scene&) {
  sv::Transform& canvas = Screen("LEVELS");
  auto& selection = *canvas.gameObject()->AddComponent<LSCanvas>();
  for (int i = 0; i < AxeLayouts::kCount; ++i) {
    // Four to a row, 120 apart: index 5 lands in column 1 of row 1, at -60, 150.
    sv::Button& button = CanvasKit::MakeButton(
        "Level" + std::to_string(i + 1), canvas, std::to_string(i + 1), Color::white(), {110, 110},
        {-180.0f + (i % 4) * 120, 270.0f - (i / 4) * 120}, selection, "LevelLoad");
    button.gameObject()->AddComponent<LevelNumber>()->selection = &selection;
    // Pushed in level order, so a button's index here is the one AxeProgress::ButtonKey takes.
    selection.allLevels.push_back(&button);
  }
  // Beside the last level, clear of the banner the levels leave at the bottom of the screen.
  CanvasKit::MakeButton("BackButton", canvas, "BACK", kDark, {200, 90}, {120, -330}, selection, "Back");
}

}  // namespace

void AxeMenus::Register() {
  sv::SceneManager::Register({-1, AxeProgress::kMainMenu, &BuildMainMenu});
  sv::SceneManager::Register({-1, ButtonCanvas::kLevelSelection, &BuildLevelSelection});
  // Starts at 1 because AxeScene::Make takes 0 to mean play outside these menus.
  for (int level = 1; level <= AxeLayouts::kCount; ++level) {
    // The level is captured by value because the builder can run after this loop has ended.
    sv::SceneManager::Register({-1, AxeProgress::LevelScene(level), [level](sv::Scene&) {
                                  // Stored before Make, whose level manager picks the layout by
                                  // this key; scene 7 stores 6, as layouts count from 0.
                                  sv::Prefs::SetInt(AxeProgress::kMenuLayoutKey, level - 1);
                                  AxeScene::Make(level);
                                }});
  }
}

}  // namespace axe
