#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "hub/HomeScene.h"
#include "hub/ballpump/BallPumpScene.h"
#include "hub/ballsort/BallSortScenes.h"
#include "hub/cardflip/CardFlipScene.h"
#include "hub/cardflip/PairPickScene.h"
#include "hub/dragsort/DragSortScenes.h"
#include "hub/fingerspin/FingerSpinScene.h"
#include "hub/pairdrop/PairDropScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestApp.h"

namespace hub::test {
namespace {

const std::vector<std::string> kScenes = {HomeScene::kName,  "BallPump",       "FingerSpin",
                                          "8.Ball Sort",     "Ball Sort Rows", "Colour Drag Sort",
                                          "MatchPairDrop",   "CardFlip",       "PairPick"};

struct Piece {
  std::string name;
  sv::Rect screen;
};

// The screen furniture of the scene: the live top-level pieces of every canvas (badges,
// instructions, buttons, gauges), leaving out the sheets that cover the whole canvas on
// purpose (panels, blockers, the start sheet).
std::vector<Piece> Furniture() {
  std::vector<Piece> pieces;
  for (sv::GameObject* root : sv::SceneManager::GetActiveScene().GetRootGameObjects()) {
    auto* canvas = root->GetComponent<sv::Canvas>();
    if (!canvas || !root->activeInHierarchy()) continue;
    for (sv::Transform* child : root->transform()->children()) {
      sv::GameObject& piece = *child->gameObject();
      if (!piece.activeSelf()) continue;
      sv::RectTransform& box = sv::RectTransform::Of(piece);
      if (box.anchorMin() != box.anchorMax()) continue;
      const auto frame = canvas->FrameOf(box);
      if (frame) pieces.push_back({root->name() + "/" + piece.name(), frame->Bounds(box.rect())});
    }
  }
  return pieces;
}

void RegisterScenes() {
  sv::SceneManager::Register({HomeScene::kBuildIndex, HomeScene::kName, &HomeScene::Build});
  BallPumpScene::Register();
  FingerSpinScene::Register();
  BallSortScenes::Register();
  DragSortScenes::Register();
  PairDropScene::Register();
  CardFlipScene::Register();
  PairPickScene::Register();
}

bool Inside(const sv::Rect& piece, int width, int height) {
  constexpr float kSlack = 1;
  return piece.xMin() >= -kSlack && piece.yMin() >= -kSlack && piece.xMax() <= width + kSlack &&
         piece.yMax() <= height + kSlack;
}

// Every casual scene's furniture lies whole in the window and clear of every other piece, in
// the window shapes the game is played in, portrait and landscape.
TEST(CasualLayout, NothingOverlapsOrLeavesTheWindow) {

  const std::vector<std::pair<int, int>> windows = {{540, 960}, {720, 1280}, {1080, 1920},
                                                    {1280, 720}};
  for (const auto& [width, height] : windows) {
    for (const std::string& scene : kScenes) {
      sv::test::TestApp t;
      RegisterScenes();
      sv::Screen::SetSize(width, height);
      ASSERT_TRUE(t.LoadScene(std::string_view(scene))) << scene;
      t.Step(2);
      const std::vector<Piece> pieces = Furniture();
      EXPECT_FALSE(pieces.empty()) << scene;
      const std::string where = scene + " at " + std::to_string(width) + "x" +
                                std::to_string(height) + ": ";
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_TRUE(Inside(pieces[i].screen, width, height)) << where << pieces[i].name;
        for (size_t j = i + 1; j < pieces.size(); ++j) {
          EXPECT_FALSE(pieces[i].screen.Overlaps(pieces[j].screen))
              << where << pieces[i].name << " and " << pieces[j].name;
        }
      }
    }
  }
}

// The same scenes drawn in a landscape window, left in the build folder for a person to look at.
TEST(CasualLayout, LandscapePicturesForAPersonToLookAt) {
  std::string error;
  auto window = sv::Window::Open({"layout", 1280, 720, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  for (const std::string& scene : kScenes) {
    sv::test::TestApp t;
    RegisterScenes();
    sv::Screen::SetSize(1280, 720);
    ASSERT_TRUE(t.LoadScene(std::string_view(scene))) << scene;
    t.Step(3);
    std::string file = scene + "-1280x720.png";
    std::replace(file.begin(), file.end(), ' ', '_');
    EXPECT_TRUE(window->Screenshot((std::filesystem::current_path() / file).string())) << scene;
  }
}

}  // namespace
}  // namespace hub::test
