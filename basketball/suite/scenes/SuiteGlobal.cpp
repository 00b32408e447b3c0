/*
 * Creates the object that carries the suite's shared state and services from scene to scene. Every
 * scene builder can call Ensure first: the first call makes the root with its managers, sounds,
 * music and ball catalogue, and later calls return the GlobalData already there. The share
 * pointers are set by hand during creation, so code that runs later in the same build can use
 * them.
 */
#include "basketball/suite/scenes/SuiteGlobal.h"

#include <array>
#include <memory>

#include "basketball/suite/data/BasketBall_Ball.h"
#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/missions/TaskManager.h"
#include "hub/ballpump/BallLooks.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace suite {
namespace {

struct CatalogueBall {
  const char* id;
  const char* name;
  sv::Color tint;
  float speed, grip;
  MoneyType costType;
  int price;
};

// The balls of the store, in catalogue order; the first is free and owned from the start.
constexpr std::array<CatalogueBall, 6> kCatalogue{{
    {"ball_classic", "Classic", {1, 1, 1}, 50, 50, MoneyType::Coin, 0},
    {"ball_street", "Street", {0.75f, 0.8f, 1}, 60, 55, MoneyType::Coin, 500},
    {"ball_lava", "Lava", {1, 0.55f, 0.45f}, 70, 60, MoneyType::Coin, 1500},
    {"ball_neon", "Neon", {0.6f, 1, 0.6f}, 65, 80, MoneyType::Coin, 2500},
    {"ball_gold", "Gold", {1, 0.85f, 0.35f}, 85, 75, MoneyType::Cash, 30},
    {"ball_galaxy", "Galaxy", {0.7f, 0.55f, 1}, 95, 90, MoneyType::Cash, 60},
}};

void Catalogue(sv::Transform& root) {
  sv::GameObject& shelf = *sv::GameObject::Create("BallCatalogue", &root);
  for (const CatalogueBall& ball : kCatalogue) {
    // Copies the basketball material for each ball before tinting it. Colouring the shared one
    // would change every ball that uses it, and all six entries would end up with the last tint.
    auto look = std::make_shared<sv::Material>(*hub::BallLooks::Material(hub::BallKind::Basketball));
    look->color = ball.tint;
    auto& entry = *sv::GameObject::Create(ball.name, shelf.transform())->AddComponent<BasketBall_Ball>();
    // Filled by position, so the values must stay in the order of the profile's fields. The id is
    // what identifies a ball; the name is for display and also names the object.
    entry.profile = {0, ball.id, ball.name, std::nullopt, look, ball.speed, ball.grip, ball.costType, ball.price};
  }
}

}  // namespace

GlobalData& SuiteGlobal::Ensure() {
  // GlobalData::share decides whether the object exists, which makes repeated calls harmless.
  if (GlobalData* data = GlobalData::share.get()) return *data;
  sv::GameObject& root = *sv::GameObject::Create(kName);
  sv::Object::DontDestroyOnLoad(&root);
  // Reachable at once: a scene being built may make it before anything wakes.
  GlobalData& data = *root.AddComponent<GlobalData>();
  GlobalData::share = &data;
  root.AddComponent<GameSDKManager>();
  // The one scene switcher and menu holder of the suite: no other instance wakes in its scenes.
  GameSceneManager::share = root.AddComponent<GameSceneManager>();
  MainMenuManager::share = root.AddComponent<MainMenuManager>();
  TaskManager::share = root.AddComponent<TaskManager>();
  root.AddComponent<GameSoundController>()->LoadDefaultClips();
  sv::GameObject& music = *sv::GameObject::Create("Music", root.transform());
  // Order matters: index 0 is the game music, index 1 the search music.
  music.AddComponent<GameBMGController>()->bmgClips = {sv::AudioClip::Load("Suite/GameMusic"),
                                                       sv::AudioClip::Load("Suite/SearchMusic")};
  Catalogue(*root.transform());
  return data;
}

}  // namespace suite
