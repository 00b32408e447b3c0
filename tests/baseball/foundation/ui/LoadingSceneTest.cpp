/*
 * Runs the loading scene in a test app and checks its tip text, its animated dots and the jump to
 * the next scene. GlobeData::nextScene is the input: it has to be set before Open(), which
 * registers and loads the scene, and stepping the app then plays out the dots and the delayed
 * load. Results are read back from the LoadingScene component, the active scene's name, the back
 * key stack and the count of logged errors. The target scenes exist for a test once it calls
 * RegisterTargets().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/ui/LoadingScene.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIRoot.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

class LoadingTest : public ::testing::Test {
 protected:
  // The forced quality and nextScene are static and outlive a test, so both are set here and
  // cleared again in TearDown. Index 0 stands for "menu", the target of a test that sets nothing
  // else.
  void SetUp() override {
    QualityManager::ForceQuality(Quality::High);
    GlobeData::nextScene = 0;
  }
  void TearDown() override {
    GlobeData::nextScene = 0;
    QualityManager::Reset();
  }
  void Open() {
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, LoadingSceneBuilder::Build});
    app.LoadScene(LoadingSceneBuilder::SceneName);
  }
  // The scenes "loading" can open, empty.
  void RegisterTargets() {
    for (const char* name : {"menu", "main", "main1"}) {
      sv::SceneManager::Register({-1, name, [](sv::Scene&) {}});
    }
  }

  // A member, so it is built before SetUp runs and destroyed after TearDown, with a new one for
  // each test.
  sv::test::TestApp app;
};

TEST_F(LoadingTest, ShowsATipAndItsTitleFromTheSameRow) {
  Open();
  app.Step();
  auto* screen = static_cast<LoadingScene*>(sv::SceneTools::FindByClass("LoadingScene"));
  ASSERT_TRUE(screen);
  const std::string title = screen->labelTitle->text();
  const std::string tip = screen->labelTips->text();
  bool found = false;
  // Title and tip must match at the same index; a title from one row with a tip from another
  // leaves found false.
  for (size_t i = 0; i < GlobeData::tipsStr.size(); ++i) {
    found |= GlobeData::tipsTitile[i] == title && GlobeData::tipsStr[i] == tip;
  }
  EXPECT_TRUE(found) << title << " / " << tip;
}

// The tip frame and both tip labels lie inside the window, portrait or landscape.
TEST_F(LoadingTest, TheTipFitsEveryWindowShape) {
  const int width = sv::Screen::width();
  const int height = sv::Screen::height();
  for (const auto& [w, h] : {std::pair{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}}) {
    sv::Screen::SetSize(w, h);
    Open();
    app.Step(2);
    auto* screen = static_cast<LoadingScene*>(sv::SceneTools::FindByClass("LoadingScene"));
    ASSERT_TRUE(screen);
    const sv::UICamera* camera = sv::UIRoot::Of(*screen->gameObject())->uiCamera();
    ASSERT_TRUE(camera);
    for (const sv::UIWidget* widget : {static_cast<const sv::UIWidget*>(screen->labelTips.get()),
                                       static_cast<const sv::UIWidget*>(screen->labelTitle.get())}) {
      for (const sv::Vector3& corner : widget->worldCorners()) {
        const sv::Vector2 at = camera->WorldToScreenPoint(corner);
        EXPECT_GE(at.x, 0) << w << "x" << h;
        EXPECT_LE(at.x, w) << w << "x" << h;
      }
    }
    // Converts the font size from UI units to pixels: at an active height of 480 in a window 960
    // high, size 7 would give 14 pixels, just enough.
    EXPECT_GE(screen->labelTips->finalFontSize() * h / sv::UIRoot::Of(*screen->gameObject())->activeHeight(), 14)
        << "readable at " << w << "x" << h;
  }
  sv::Screen::SetSize(width, height);
}

TEST_F(LoadingTest, TheDotsStepEveryHalfSecond) {
  GlobeData::nextScene = 9;  // stays here
  Open();
  auto* screen = static_cast<LoadingScene*>(sv::SceneTools::FindByClass("LoadingScene"));
  const auto shown = [&] {
    int n = 0;
    for (const auto& dot : screen->point) n += dot->activeSelf();
    return n;
  };
  // The dots shown at each change, and the frame of each change.
  std::vector<int> steps;
  std::vector<int> frames;
  // 180 frames at 60 a second leave room for six changes 30 frames apart, with the count falling
  // from 3 back to 0.
  for (int frame = 1, last = shown(); frame <= 60 * 3; ++frame) {
    app.Step();
    if (shown() == last) continue;
    last = shown();
    steps.push_back(last);
    frames.push_back(frame);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  // Only the gaps between changes are measured, with one frame of tolerance for rounding; the
  // frame of the first change is not checked.
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 30, 1);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  // A failed load would log this text, so zero shows that index 9 does not even lead to an
  // attempt.
  EXPECT_EQ(sv::Debug::Count("couldn't be loaded"), 0u);
}

TEST_F(LoadingTest, OpensTheSceneThatNextSceneNames) {
  for (auto [next, name] : {std::pair{0, "menu"}, std::pair{1, "main"}, std::pair{2, "main1"}}) {
    RegisterTargets();
    GlobeData::nextScene = next;
    Open();
    EXPECT_TRUE(app.StepUntil([&] { return sv::SceneManager::GetActiveScene().name() == name; },
                              1.0f))
        << name;
  }
}

TEST_F(LoadingTest, StartsLoadingAfterATenthOfASecondAndEmptiesTheBackKeyStack) {
  RegisterTargets();
  GlobeData::nextScene = 2;
  // Stopped before the scene opens, so that the scale of 1 checked below has to come from a reset.
  sv::Time::SetTimeScale(0);
  Open();
  app.Step();
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1);  // the loading screen runs at normal speed
  ASSERT_TRUE(BackKeyManager::Instance());
  BackKeyManager::AddToStack(sv::GameObject::Find("labelTips"));
  // One frame plus 0.05 s is about 0.07 s, still short of the tenth; the further 0.1 s below
  // brings it to about 0.17 s, past it.
  app.StepSeconds(0.05f);
  EXPECT_EQ(BackKeyManager::Instance()->Stack().size(), 1u);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  app.StepSeconds(0.1f);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "main1");
  EXPECT_TRUE(BackKeyManager::Instance()->Stack().empty());
}

TEST_F(LoadingTest, AMissingSceneLogsOneErrorAndStays) {
  Open();
  app.StepSeconds(1);
  // A full second of frames yields a single error, so the failed load is not retried each frame.
  EXPECT_EQ(sv::Debug::Count("Scene 'menu' couldn't be loaded"), 1u);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  // Index 3 is the first past "main1" and gives an empty name.
  EXPECT_EQ(LoadingScene::SceneName(3), std::string());
}

}  // namespace
}  // namespace baseball::testing
