/*
 * Runs the agent scene and follows its figures through the states its view reports, the text of
 * their labels and the guard's position. One test waits for the states in the order they depend on
 * each other; the other renders the scene to a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "devscenes/AgentKitScene.h"
#include "devscenes/AgentWorldView.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

class AgentKitScene : public ::testing::Test {
 protected:
  // The screen size is set before the scene loads and matches the window opened for the picture.
  AgentKitScene() {
    Screen::SetSize(1280, 720);
    devscenes::AgentKitScene::Register();
    EXPECT_TRUE(t.LoadScene(devscenes::AgentKitScene::kName));
    t.Step();
  }
  devscenes::AgentWorldView& view() const {
    return *GameObject::Find("Agent World")->GetComponent<devscenes::AgentWorldView>();
  }
  std::string Label(const char* name) const {
    return GameObject::Find(name)->GetComponent<TextMesh>()->text;
  }
  sv::test::TestApp t;
};

TEST_F(AgentKitScene, TheAgentsHandWorkOverAndTheGuardPacesUntilTheManSleeps) {
  EXPECT_EQ(view().ManState(), "Work");
  // rfind with position 0 matches only at the start, so this checks a prefix and leaves the rest
  // of the label free.
  EXPECT_EQ(Label("Man label").rfind("Man: Work", 0), 0u);
  const float guardStart = GameObject::Find("Guard")->transform()->position().x;
  t.StepSeconds(1);
  EXPECT_NE(GameObject::Find("Guard")->transform()->position().x, guardStart);
  EXPECT_EQ(Label("Guard label").rfind("Guard paces", 0), 0u);
  // Each wait has its own limit in seconds and starts from where the previous one stopped, so the
  // order of these lines is part of the check.
  ASSERT_TRUE(t.StepUntil([&] { return view().WomenState() == "BoilWater"; }, 5));
  ASSERT_TRUE(t.StepUntil([&] { return view().ManState() == "Sleep"; }, 5));
  t.Step();
  EXPECT_EQ(Label("Guard label"), "Guard keeps quiet");
  EXPECT_TRUE(GameObject::Find("Man")->GetComponent<Animation>()->IsPlaying(ClipLibrary::kFall));
  ASSERT_TRUE(t.StepUntil([&] { return view().WomenState() == "Cook"; }, 10));
  ASSERT_TRUE(t.StepUntil([&] { return view().ManState() == "Work"; }, 10));
}

TEST_F(AgentKitScene, APictureShowsTheThreeFiguresWithTheirLines) {
  std::string error;
  auto window = Window::Open({"agent kit", 1280, 720, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  // Six seconds bring the man to his sleep, which the label check confirms for the picture.
  t.StepSeconds(6);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "agent_kit.png").string()));
  EXPECT_EQ(Label("Man label").rfind("Man: Sleep", 0), 0u);
}

}  // namespace
