/*
 * Builds the archery menu screens in code and registers them, with one scene per level, under the
 * names that the button actions load. A builder sets up the view and canvas, adds the component
 * that will answer the buttons, then makes the buttons with that component and a method name as
 * their target. References to the finished widgets are then stored in the components that update
 * them. Play runs from home to the shop, on to the level select and into a level scene, where the
 * chosen layout is passed through the prefs.
 */
#include "sports/archery/ArcheryMenus.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryMenuButtons.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/ArcheryScene.h"
#include "sports/archery/CameraScript.h"
#include "sports/archery/LevelLoader.h"
#include "sports/archery/ScrollPosition.h"
#include "sports/archery/levelInfo.h"
#include "sports/archery/soundOptions.h"
#include "sports/archery/SoundBtnScript.h"
#include "sports/archery/UpgradeBowScript.h"

namespace archery {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;

const Color kGreen{0.2f, 0.6f, 0.3f}, kDark{0.12f, 0.14f, 0.2f, 0.85f};
const char* const kBowNames[ArcheryProgress::kBows] = {"OAK BOW", "STEEL BOW", "GOLD BOW"};
// Prices share their index with kBowNames. Bow 0 costs nothing, in line with
// ArcheryProgress::Owned, which counts it as owned without reading a key.
const int kBowPrices[ArcheryProgress::kBows] = {0, 100, 250};

// The menu's view, its canvas, its title, the button actions and the music.
ArcheryMenuButtons& Screen(const std::string& title, sv::Transform*& canvas) {
  // The canvas goes back through the reference parameter because the return value is the actions
  // component, which callers need as the target of their buttons.
  CasualStage::View({0, 1, -5}, {0, 1, 0}, 60, {0.35f, 0.55f, 0.35f});
  canvas = &CasualStage::Canvas();
  CasualStage::Hint("Title", *canvas, title, {500, 100}, {0, 380}, 64);
  auto& actions = *canvas->gameObject()->AddComponent<ArcheryMenuButtons>();
  auto& music = *sv::GameObject::Create("Music");
  music.AddComponent<MusicObj>()->source = &CasualStage::Sound(music, "Sound/BgmMenu", true, true);
  return actions;
}

// The script has to exist before the button, which takes it as its click target; the button's
// image and caption can only be handed to the script afterwards.
void SoundSwitch(sv::Transform& canvas, sv::Vector2 at) {
  auto& holder = *sv::GameObject::Create("SoundSwitch");
  auto& sound = *holder.AddComponent<SoundBtnScript>();
  sv::Button& button = CanvasKit::MakeButton("SoundButton", canvas, "SOUND ON", kGreen, {260, 80},
                                             at, sound, "onClick");
  sound.SoundBtnImg = button.GetComponent<sv::Image>();
  sound.caption = button.gameObject()->GetComponentInChildren<sv::Text>();
}

void BuildHome(sv::Scene&) {
  sv::Transform* canvas = nullptr;
  ArcheryMenuButtons& actions = Screen("ARCHERY", canvas);
  CanvasKit::MakeButton("PlayButton", *canvas, "PLAY", kGreen, {300, 110}, {0, 80}, actions, "OnPlay");
  SoundSwitch(*canvas, {0, -60});
  CanvasKit::MakeButton("ResetButton", *canvas, "RESET", {0.6f, 0.25f, 0.2f}, {260, 80}, {0, -180},
                        actions, "OnReset");
  CanvasKit::MakeButton("SkillButton", *canvas, "SKILL LEVELS", kDark, {300, 80}, {0, -300}, actions,
                        "OnSkillClick");
}

void BowCard(sv::Transform& canvas, int bow) {
  // Cards are stacked 165 apart, at y = 200, 35 and -130. With frames 150 high that leaves a gap
  // of 15 between neighbours.
  const sv::Vector2 at{0, 200 - bow * 165.0f};
  auto& frame = CanvasKit::Box("Frame" + std::to_string(bow), canvas, {430, 150}, at);
  auto& card = *sv::GameObject::Create(std::to_string(bow))->AddComponent<UpgradeBowScript>();
  card.bow = bow;
  card.BowPrice = kBowPrices[bow];
  // The frame is 20 larger than the card's face in both directions, so the fill used as the
  // selection mark leaves a rim of 10 round it.
  card.selectBox = &CanvasKit::Fill(frame, Color::white(), false);
  sv::Button& face = CanvasKit::MakeButton("Card" + std::to_string(bow), canvas, kBowNames[bow],
                                           Color::white(), {410, 130}, at, card, "onSelectArrow");
  // Fetched while the name is the only text under the face. Once the buy button and the price are
  // added below, a search through the children could meet their texts too.
  sv::Text& name = *face.gameObject()->GetComponentInChildren<sv::Text>();
  name.SetColor({0.15f, 0.1f, 0.05f});
  name.fontSize = 44;
  // Raised by 25 to leave the lower part of the card to the price and the buy button, both centred
  // at y = -35.
  name.GetComponent<sv::RectTransform>()->SetAnchoredPosition({0, 25});
  card.card = &face;
  card.cardImage = face.GetComponent<sv::Image>();
  // The free bow has nothing to buy, so its LockButton and priceBox stay unset, and code using
  // them must allow for that.
  if (bow == 0) return;
  card.LockButton = &CanvasKit::MakeButton("BuyButton", *face.transform(), "BUY",
                                           {0.85f, 0.55f, 0.1f}, {120, 50}, {130, -35}, card,
                                           "onLockClick");
  auto& price = CanvasKit::Box("PriceBox", *face.transform(), {200, 40}, {-90, -35});
  CanvasKit::Label(price, std::to_string(kBowPrices[bow]) + " COINS", 26, {0.15f, 0.1f, 0.05f});
  card.priceBox = price.gameObject();
}

// Coins come from won levels; the store shows the balance and leads back.
void BuildStore(sv::Scene&) {
  sv::Transform* canvas = nullptr;
  ArcheryMenuButtons& actions = Screen("STORE", canvas);
  // Created empty: ArcheryMenuButtons::Update fills in the balance on the first frame and keeps it
  // current.
  actions.AvlblCoins = &CasualStage::Hint("Coins", *canvas, "", {400, 60}, {0, 200}, 44);
  CasualStage::Hint("StoreHint", *canvas, "WIN LEVELS TO EARN COINS:\n10 A WIN AND 10 FOR EACH ARROW LEFT",
                    {500, 120}, {0, 40}, 26);
  CanvasKit::MakeButton("BackButton", *canvas, "BACK", kGreen, {220, 100}, {110, -350}, actions,
                        "OnBackClick");
  CanvasKit::MakeButton("HomeButton", *canvas, "HOME", kDark, {180, 100}, {-130, -350}, actions,
                        "OnHomeClick");
}

// A 3D row of six skill cubes; turning the camera onto one describes that skill level.
void BuildSkillMenu(sv::Scene&) {
  // Screen() is not used here because the camera itself is needed, to carry the turning script and
  // the level description. The canvas, title, music and button actions are therefore set up by
  // hand below.
  sv::Camera& camera = CasualStage::View({0, 1.5f, -6}, {0, 1.5f, 0}, 60, {0.35f, 0.55f, 0.35f});
  camera.gameObject()->AddComponent<CameraScript>();
  auto& info = *camera.gameObject()->AddComponent<levelInfo>();
  auto& aim = *sv::GameObject::Create("CrossHair", camera.transform());
  // As a child of the camera, the aim point stays 5 units straight ahead however the view turns.
  // At the start it lies at z = -1, just short of the cubes, whose front faces are at z = -0.4.
  aim.transform()->SetLocalPosition({0, 0, 5});
  info.crossHair = aim.transform();
  const Color colors[6] = {{0.9f, 0.9f, 0.9f}, {0.5f, 0.8f, 0.4f}, {0.3f, 0.6f, 0.9f},
                           {0.9f, 0.7f, 0.2f}, {0.9f, 0.4f, 0.2f}, {0.6f, 0.2f, 0.6f}};
  for (int i = 0; i < 6; ++i) {
    // The centres run from x = -2.5 to 2.5 in steps of 1, so cubes 0.8 wide stand 0.2 apart. Names
    // count from 1: i = 0 gives "Cube1".
    sv::GameObject& cube = CasualStage::Shape(sv::PrimitiveType::Cube, "Cube" + std::to_string(i + 1),
                                              nullptr, {-2.5f + i, 1.5f, 0}, {0.8f, 0.8f, 0.8f}, colors[i]);
    cube.AddComponent<sv::BoxCollider>();
  }
  sv::Transform& canvas = CasualStage::Canvas();
  CasualStage::Hint("Title", canvas, "SKILL LEVELS", {500, 90}, {0, 400}, 56);
  CasualStage::Hint("crossH", canvas, "+", {60, 60}, {0, 0}, 48);
  auto& panel = CanvasKit::Box("levelInf", canvas, {480, 300}, {0, -210});
  CanvasKit::Fill(panel, kDark, false);
  info.levelInf = panel.gameObject();
  // Starts hidden, before a cube has been looked at. The lines made below are its children, so
  // they appear and vanish with it.
  panel.gameObject()->SetActive(false);
  // Makes one empty line of text inside the panel at height y and returns its address for the
  // matching field of info.
  auto line = [&](const char* name, float y, int size) {
    return &CasualStage::Hint(name, *panel.transform(), "", {460, 40}, {0, y}, size);
  };
  info.Level = line("Level", 115, 30);
  info.LevelDesc = line("LevelDesc", 75, 34);
  info.Wind = line("Wind", 25, 24);
  info.WindChange = line("WindChange", -15, 22);
  info.WindDisplay = line("WindDisplay", -55, 22);
  info.crossH = line("crossHText", -95, 22);
  CasualStage::Hint("DragHint", canvas, "DRAG TO LOOK AT A SKILL LEVEL", {500, 40}, {0, 300}, 24);
  auto& music = *sv::GameObject::Create("SkillMusic");
  music.AddComponent<soundOptions>()->source = &CasualStage::Sound(music, "Sound/BgmMenu", true, true);
  auto& actions = *canvas.gameObject()->AddComponent<ArcheryMenuButtons>();
  CanvasKit::MakeButton("HomeButton", canvas, "HOME", kGreen, {220, 90}, {0, -410}, actions, "OnHomeClick");
}

void BuildShop(sv::Scene&) {
  sv::Transform* canvas = nullptr;
  ArcheryMenuButtons& actions = Screen("BOW SHOP", canvas);
  actions.AvlblCoins = &CasualStage::Hint("Coins", *canvas, "", {400, 50}, {0, 310}, 34);
  // One card per bow; kBows also sizes the name and price arrays, so a new bow needs an entry in
  // both.
  for (int bow = 0; bow < ArcheryProgress::kBows; ++bow) BowCard(*canvas, bow);
  CasualStage::Hint("ShopHint", *canvas, "TAP A BOW YOU OWN TO SHOOT WITH IT", {500, 40}, {0, -265}, 22);
  CanvasKit::MakeButton("GoButton", *canvas, "GO", kGreen, {220, 100}, {110, -350}, actions,
                        "OnGoClick");
  CanvasKit::MakeButton("StoreButton", *canvas, "STORE", kDark, {180, 70}, {190, 310}, actions,
                        "OnStoreClick");
  CanvasKit::MakeButton("HomeButton", *canvas, "HOME", kDark, {180, 100}, {-130, -350}, actions,
                        "OnHomeClick");
}

void BuildLevels(sv::Scene&) {
  sv::Transform* canvas = nullptr;
  ArcheryMenuButtons& actions = Screen("LEVELS", canvas);
  // Pages of ten levels scroll under the title; the content starts at the highest open page.
  auto& content = CanvasKit::Box("Content", *canvas, {540, 750}, {0, 0});
  content.gameObject()->AddComponent<ScrollPosition>();
  for (int level = 1; level <= ArcheryProgress::kLevels; ++level) {
    // The grid counts from 0 while levels count from 1. Three go to a row: level 5 has i = 4,
    // which is column 1 of row 1, at x = -170 + 170 = 0 and y = 180 - 190 = -10. The row relies on
    // integer division.
    const int i = level - 1;
    auto& loader = *sv::GameObject::Create(std::to_string(level))->AddComponent<LevelLoader>();
    loader.level = level;
    sv::Button& button = CanvasKit::MakeButton(
        "Level" + std::to_string(level), *content.transform(), "", Color::white(), {150, 150},
        {-170.0f + (i % 3) * 170, 180.0f - (i / 3) * 190}, loader, "onClick");
    loader.button = &button;
    loader.image = button.GetComponent<sv::Image>();
    // Taken before the "LOCKED" label is added under the same button, so the text found is the
    // button's own caption, which is left empty here for the loader.
    loader.noTxt = button.gameObject()->GetComponentInChildren<sv::Text>();
    loader.lockMark =
        CasualStage::Hint("Lock", *button.transform(), "LOCKED", {140, 40}, {0, 0}, 26).gameObject();
  }
  CanvasKit::MakeButton("HomeButton", *canvas, "HOME", kDark, {220, 100}, {0, -350}, actions,
                        "OnHomeClick");
}

}  // namespace

// These scenes carry -1 where the chain's archery scene gives its build index; they are reached by
// name. The names come from ArcheryProgress, which the button actions use as well, so both sides
// stay in step.
void ArcheryMenus::Register() {
  sv::SceneManager::Register({-1, ArcheryProgress::kHomeScene, &BuildHome});
  sv::SceneManager::Register({-1, ArcheryProgress::kShopScene, &BuildShop});
  sv::SceneManager::Register({-1, ArcheryProgress::kLevelsScene, &BuildLevels});
  sv::SceneManager::Register({-1, ArcheryProgress::kStoreScene, &BuildStore});
  sv::SceneManager::Register({-1, ArcheryProgress::kSkillMenuScene, &BuildSkillMenu});
  for (int level = 1; level <= ArcheryProgress::kLevels; ++level) {
    // The level is captured by value because the builder runs when the scene is loaded, long after
    // this loop has ended.
    sv::SceneManager::Register({-1, ArcheryProgress::LevelScene(level), [level](sv::Scene&) {
                                  // Stored before Make, whose level manager is given this key to
                                  // pick the layout. Layouts count from 0, so level 3 stores 2.
                                  sv::Prefs::SetInt(ArcheryProgress::kMenuLayoutKey, level - 1);
                                  ArcheryScene::Make(level);
                                }});
  }
}

}  // namespace archery
