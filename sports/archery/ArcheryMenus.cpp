#include "sports/archery/ArcheryMenus.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/archery/ArcheryMenuButtons.h"
#include "sports/archery/ArcheryProgress.h"
#include "sports/archery/ArcheryScene.h"
#include "sports/archery/LevelLoader.h"
#include "sports/archery/SoundBtnScript.h"
#include "sports/archery/UpgradeBowScript.h"

namespace archery {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using sv::Color;

const Color kGreen{0.2f, 0.6f, 0.3f}, kDark{0.12f, 0.14f, 0.2f, 0.85f};
const char* const kBowNames[ArcheryProgress::kBows] = {"OAK BOW", "STEEL BOW", "GOLD BOW"};
const int kBowPrices[ArcheryProgress::kBows] = {0, 100, 250};

// The menu's view, its canvas, its title, the button actions and the music.
ArcheryMenuButtons& Screen(const std::string& title, sv::Transform*& canvas) {
  CasualStage::View({0, 1, -5}, {0, 1, 0}, 60, {0.35f, 0.55f, 0.35f});
  canvas = &CasualStage::Canvas();
  CasualStage::Hint("Title", *canvas, title, {500, 100}, {0, 380}, 64);
  auto& actions = *canvas->gameObject()->AddComponent<ArcheryMenuButtons>();
  auto& music = *sv::GameObject::Create("Music");
  music.AddComponent<MusicObj>()->source = &CasualStage::Sound(music, "Sound/BgmMenu", true, true);
  return actions;
}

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
}

void BowCard(sv::Transform& canvas, int bow) {
  const sv::Vector2 at{0, 200 - bow * 165.0f};
  auto& frame = CanvasKit::Box("Frame" + std::to_string(bow), canvas, {430, 150}, at);
  auto& card = *sv::GameObject::Create(std::to_string(bow))->AddComponent<UpgradeBowScript>();
  card.bow = bow;
  card.BowPrice = kBowPrices[bow];
  card.selectBox = &CanvasKit::Fill(frame, Color::white(), false);
  sv::Button& face = CanvasKit::MakeButton("Card" + std::to_string(bow), canvas, kBowNames[bow],
                                           Color::white(), {410, 130}, at, card, "onSelectArrow");
  sv::Text& name = *face.gameObject()->GetComponentInChildren<sv::Text>();
  name.SetColor({0.15f, 0.1f, 0.05f});
  name.fontSize = 44;
  name.GetComponent<sv::RectTransform>()->SetAnchoredPosition({0, 25});
  card.card = &face;
  card.cardImage = face.GetComponent<sv::Image>();
  if (bow == 0) return;
  card.LockButton = &CanvasKit::MakeButton("BuyButton", *face.transform(), "BUY",
                                           {0.85f, 0.55f, 0.1f}, {120, 50}, {130, -35}, card,
                                           "onLockClick");
  auto& price = CanvasKit::Box("PriceBox", *face.transform(), {200, 40}, {-90, -35});
  CanvasKit::Label(price, std::to_string(kBowPrices[bow]) + " COINS", 26, {0.15f, 0.1f, 0.05f});
  card.priceBox = price.gameObject();
}

void BuildShop(sv::Scene&) {
  sv::Transform* canvas = nullptr;
  ArcheryMenuButtons& actions = Screen("BOW SHOP", canvas);
  actions.AvlblCoins = &CasualStage::Hint("Coins", *canvas, "", {400, 50}, {0, 310}, 34);
  for (int bow = 0; bow < ArcheryProgress::kBows; ++bow) BowCard(*canvas, bow);
  CasualStage::Hint("ShopHint", *canvas, "TAP A BOW YOU OWN TO SHOOT WITH IT", {500, 40}, {0, -265}, 22);
  CanvasKit::MakeButton("GoButton", *canvas, "GO", kGreen, {220, 100}, {110, -350}, actions,
                        "OnGoClick");
  CanvasKit::MakeButton("HomeButton", *canvas, "HOME", kDark, {180, 100}, {-130, -350}, actions,
                        "OnHomeClick");
}

void BuildLevels(sv::Scene&) {
  sv::Transform* canvas = nullptr;
  ArcheryMenuButtons& actions = Screen("LEVELS", canvas);
  for (int level = 1; level <= ArcheryProgress::kLevels; ++level) {
    const int i = level - 1;
    auto& loader = *sv::GameObject::Create(std::to_string(level))->AddComponent<LevelLoader>();
    loader.level = level;
    sv::Button& button = CanvasKit::MakeButton(
        "Level" + std::to_string(level), *canvas, "", Color::white(), {150, 150},
        {-170.0f + (i % 3) * 170, 180.0f - (i / 3) * 190}, loader, "onClick");
    loader.button = &button;
    loader.image = button.GetComponent<sv::Image>();
    loader.noTxt = button.gameObject()->GetComponentInChildren<sv::Text>();
    loader.lockMark =
        CasualStage::Hint("Lock", *button.transform(), "LOCKED", {140, 40}, {0, 0}, 26).gameObject();
  }
  CanvasKit::MakeButton("HomeButton", *canvas, "HOME", kDark, {220, 100}, {0, -350}, actions,
                        "OnHomeClick");
}

}  // namespace

void ArcheryMenus::Register() {
  sv::SceneManager::Register({-1, ArcheryProgress::kHomeScene, &BuildHome});
  sv::SceneManager::Register({-1, ArcheryProgress::kShopScene, &BuildShop});
  sv::SceneManager::Register({-1, ArcheryProgress::kLevelsScene, &BuildLevels});
  for (int level = 1; level <= ArcheryProgress::kLevels; ++level) {
    sv::SceneManager::Register({-1, ArcheryProgress::LevelScene(level), [level](sv::Scene&) {
                                  sv::Prefs::SetInt(ArcheryProgress::kMenuLayoutKey, level - 1);
                                  ArcheryScene::Make(level);
                                }});
  }
}

}  // namespace archery
