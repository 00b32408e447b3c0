/*
 * Checks how LoadCharacters puts the two tennis figures into a scene and connects them to the
 * match. Each test builds a bare scene through Load, passing a callback that changes the loader
 * while the scene is being built, then finds the created objects by name and compares their
 * references. The links are checked in both directions between player and opponent, and also from
 * the manager and the camera. A missing template must leave neither figure behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "sports/tennis/CameraMovement.h"
#include "sports/tennis/LoadCharacters.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/TennisCourtScene.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisPlayer.h"
#include "tests/support/TestApp.h"

namespace tennis::test {
namespace {

class LoadCharactersTest : public ::testing::Test {
 protected:
  LoadCharactersTest() { TennisCourtScene::Register(); }

  // A scene with a manager, a follow camera, the two places and the loader, built by `dress`.
  void Load(const std::function<void(LoadCharacters&)>& dress) {
    t.LoadScene("loader", [&](sv::Scene&) {
      auto& loader = *sv::GameObject::Create("LoadCharacters")->AddComponent<LoadCharacters>();
      loader.manager = sv::GameObject::Create("TennisGameManager")->AddComponent<TennisGameManager>();
      loader.cameraMovement = sv::GameObject::Create("Camera")->AddComponent<CameraMovement>();
      loader.swipeLabel = sv::GameObject::Create("SwipeLabel");
      // The address of the loader's field tells the two sides apart: the player's place goes to z
      // = -5 and the opponent's to z = 5, so swapped places would fail the position checks.
      for (auto* place : {&loader.playerPosition, &loader.opponentPosition}) {
        auto& spot = *sv::GameObject::Create("Place");
        spot.transform()->SetPosition({1, 0, place == &loader.playerPosition ? -5.0f : 5.0f});
        *place = spot.transform();
      }
      // The test's own changes come last, so they can override what is set above before the scene
      // is finished.
      dress(loader);
    });
  }
  // Gives null both when the object is absent and when it lacks the component, so tests can assert
  // that no player was made.
  static TennisPlayer* Player() {
    sv::GameObject* found = sv::GameObject::Find("Player");
    return found ? found->GetComponent<TennisPlayer>() : nullptr;
  }
  static bool Logged(const std::string& text) {
    const auto& lines = sv::Debug::Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const sv::LogLine& l) { return l.text == text; });
  }

  sv::test::TestApp t;
};

TEST_F(LoadCharactersTest, TheFiguresStandAtTheirPlacesWiredToTheMatchAndEachOther) {
  Load([](LoadCharacters&) {});
  TennisPlayer* player = Player();
  ASSERT_NE(player, nullptr);
  Opponent* opponent = sv::GameObject::Find("Opponent")->GetComponent<Opponent>();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(player->transform()->position(), (sv::Vector3{1, 0, -5}));
  EXPECT_EQ(opponent->transform()->position(), (sv::Vector3{1, 0, 5}));
  auto& manager = *sv::GameObject::Find("TennisGameManager")->GetComponent<TennisGameManager>();
  EXPECT_EQ(manager.player.get(), player);
  EXPECT_EQ(manager.opponent.get(), opponent);
  EXPECT_EQ(player->opponent.get(), opponent->transform());
  EXPECT_EQ(player->lookAt.get(), opponent->transform());
  EXPECT_EQ(opponent->player.get(), player->transform());
  EXPECT_EQ(opponent->lookAt.get(), player->transform());
  auto& camera = *sv::GameObject::Find("Camera")->GetComponent<CameraMovement>();
  EXPECT_EQ(camera.camTarget.get(), player->transform());
  EXPECT_EQ(player->cameraMovement.get(), &camera);
  EXPECT_EQ(player->swipeLabel.get(), sv::GameObject::Find("SwipeLabel"));
}

TEST_F(LoadCharactersTest, PlayerOnlyMeetsTheOpponentAlreadyInTheScene) {
  // Filled in by the callback while Load builds the scene. The component belongs to that scene, so
  // the pointer is good only as long as the scene is loaded.
  Opponent* standing = nullptr;
  Load([&](LoadCharacters& loader) {
    loader.playerOnly = true;
    standing = sv::GameObject::Create("Opponent")->AddComponent<Opponent>();
  });
  ASSERT_NE(Player(), nullptr);
  EXPECT_EQ(Player()->opponent.get(), standing->transform());
  EXPECT_EQ(standing->player.get(), Player()->transform());
}

TEST_F(LoadCharactersTest, AMissingTemplateIsLoggedAndNothingIsCreated) {
  // Only the opponent's template is wrong, yet the player must be absent too: with one template
  // missing the loader is expected to create neither.
  Load([](LoadCharacters& loader) { loader.opponentPrefab = "Character prefabs/Nobody"; });
  EXPECT_TRUE(Logged("No player/opponent prefab in resources"));
  EXPECT_EQ(Player(), nullptr);
  EXPECT_EQ(sv::GameObject::Find("Opponent"), nullptr);
}

}  // namespace
}  // namespace tennis::test
