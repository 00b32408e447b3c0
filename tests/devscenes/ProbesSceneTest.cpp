/*
 * Plays keys, presses and drags into the probes scene and reads the outcome from object positions,
 * the log, the stored values and the written pictures. The fixture sets a 1280 x 720 screen, loads
 * the scene and runs one frame, so whatever the probes log at their start is already there when a
 * test begins. Screen, time scale and preference store are shared static state, so what a test or
 * the scene changes there is put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "devscenes/CapScr.h"
#include "devscenes/HUDFPS.h"
#include "devscenes/ProbesScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/FilePrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

class Probes : public ::testing::Test {
 protected:
  Probes() {
    Screen::SetSize(1280, 720);
    devscenes::ProbesScene::Register();
    EXPECT_TRUE(t.LoadScene(devscenes::ProbesScene::kName));
    t.Step();
  }
  // The scene itself switches to full screen as it starts, so the windowed mode is set again for
  // whatever runs next.
  ~Probes() override { Screen::SetResolution(1280, 720, false); }
  Vector3 At(const char* name) const { return GameObject::Find(name)->transform()->position(); }
  // Gives the screen point of an object's centre, without the depth, ready to be used as a press
  // position.
  Vector2 ScreenOf(const char* name) const {
    const Vector3 s = Camera::main()->WorldToScreenPoint(At(name));
    return {s.x, s.y};
  }
  sv::test::TestApp t;
};

TEST_F(Probes, StartingProbesLogThePathTheInterfaceCallAndThePoints) {
  EXPECT_TRUE(Debug::Contains("/Mark/Tip"));
  EXPECT_TRUE(Debug::Contains("Inside A Move(go) Class"));
  EXPECT_TRUE(Debug::Contains(
      "{{0.00f, 0.00f, 0.00f}, {0.00f, 0.00f, 0.00f}, {27.78f, 0.00f, 5.56f}, "
      "{19.44f, 0.00f, 27.78f}, {-2.78f, 0.00f, 19.44f}}"));
  EXPECT_EQ(Debug::Count("45"), 1u);
}

TEST_F(Probes, TheFirstHeldKeyOfADSWMovesTheBlock) {
  const Vector3 start = At("Block");
  // Both keys go down before any frame runs, so the block sees them held together and the order of
  // its own checks decides, not the order of pressing.
  Input::KeyDown(KeyCode::A);
  Input::KeyDown(KeyCode::W);
  t.StepSeconds(0.5f);
  Input::KeyUp(KeyCode::A);
  Input::KeyUp(KeyCode::W);
  t.Step();
  // Half a second at two units a second makes 1.0. The tolerance of 0.05 covers one frame more or
  // less, about 0.033 at 60 frames a second.
  EXPECT_NEAR(At("Block").z - start.z, 1.0f, 0.05f) << "A wins: forward only";
  EXPECT_NEAR(At("Block").x, start.x, 1e-4f);
}

TEST_F(Probes, APressOnTheGroundWalksTheBlockThereInAStraightLineUntilAKeyTakesOver) {
  // The press position is worked out from a ground point, so the test holds wherever the camera
  // stands.
  const Vector3 s = Camera::main()->WorldToScreenPoint({-2, 0, 3});
  t.Press({s.x, s.y});
  t.Release({s.x, s.y});
  EXPECT_TRUE(Debug::Contains("Destination Obj"));
  t.StepSeconds(0.5f);
  EXPECT_NEAR(At("Block").z, 1.0f, 0.1f) << "two units a second";
  EXPECT_NEAR(At("Block").x, -2.0f, 0.05f);
  // The whole walk of 3 units takes 1.5 seconds. With 2.5 seconds gone by now, this also shows
  // that the block stops at the goal and does not run past it.
  t.StepSeconds(2);
  EXPECT_NEAR(At("Block").z, 3.0f, 0.05f);
  EXPECT_NEAR(At("Block").y, 0.5f, 1e-4f) << "it keeps its height";

  // A goal 7 units back needs 3.5 seconds, so the walk is still under way when the key comes half
  // a second later.
  const Vector3 far = Camera::main()->WorldToScreenPoint({-2, 0, -4});
  t.Press({far.x, far.y});
  t.Release({far.x, far.y});
  t.StepSeconds(0.5f);
  t.PressKey(KeyCode::A);
  // Read after the key press, since the key may move the block itself. Were the walk still on, the
  // next second would carry it 2 units further.
  const float left = At("Block").z;
  t.StepSeconds(1);
  EXPECT_NEAR(At("Block").z, left, 1e-4f) << "a key cancels the walk";
}

TEST_F(Probes, ThePressLogsTheButtonAndTheBallSlidesOnlySideways) {
  const Vector3 ball = At("Ball");
  const Vector2 on = ScreenOf("Ball");
  // Drops the lines logged so far, so the exact counts below belong to this one gesture.
  Debug::ClearLines();
  t.Press(on);
  // The drag also goes 150 pixels up, which must have no effect: y and z are compared with the
  // starting place below.
  t.Drag({on.x - 200, on.y + 150});
  t.Release({on.x - 200, on.y + 150});
  EXPECT_EQ(Debug::Count("Mouse Button Down 111111"), 1u);
  EXPECT_GE(Debug::Count("Mouse Button Down 222222"), 1u);
  EXPECT_EQ(Debug::Count("Mouse Button Down 333333"), 1u);
  EXPECT_TRUE(Debug::Contains("Destination Obj")) << "the ball is under the press";
  EXPECT_LT(At("Ball").x, ball.x - 0.5f);
  EXPECT_NEAR(At("Ball").y, ball.y, 1e-4f);
  EXPECT_NEAR(At("Ball").z, ball.z, 1e-4f);
}

TEST_F(Probes, TheRateBoxKeepsTheFirstCopyAndSkipsPausedFrames) {
  devscenes::HUDFPS* first = devscenes::HUDFPS::instance.get();
  ASSERT_NE(first, nullptr);
  t.StepSeconds(0.6f);
  EXPECT_EQ(first->sFPS, "60.0");
  EXPECT_EQ(first->color, Color::green());
  // The first box survives the scene change, and the new scene brings a second one. After a frame
  // the newcomer's object is gone and the shared instance still points to the first.
  t.LoadScene("later", [](Scene&) { GameObject::Create("FPS again")->AddComponent<devscenes::HUDFPS>(); });
  t.Step();
  EXPECT_EQ(GameObject::Find("FPS again"), nullptr);
  EXPECT_EQ(devscenes::HUDFPS::instance.get(), first);
  Time::SetTimeScale(0);
  // Cleared by hand so that the three steps that follow give a count of exactly 3.
  first->accum = 0;
  first->frames = 0;
  t.Step(3);
  EXPECT_EQ(first->frames, 3) << "the real frame time still counts under a paused clock";
  Time::SetTimeScale(1);
  // With a frame count of zero there is no average to take, so Measure must leave the text alone.
  first->frames = 0;
  first->Measure();
  EXPECT_EQ(first->sFPS, "60.0") << "no frames: the last reading stays";
}

TEST_F(Probes, TheResetProbeAsksForAFullScreenModeAndLogsTheModesOffered) {
  EXPECT_EQ(Screen::requested(), (Resolution{1280, 720, 120}));
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_TRUE(Debug::Contains(
      "reset: resolutions [540 x 960 @ 60Hz, 960 x 540 @ 60Hz, 1280 x 720 @ 60Hz, "
      "1920 x 1080 @ 60Hz]"));
}

TEST_F(Probes, KeyAClearsOnlyTheProbesStoredValuesAndSpaceLogs) {
  Prefs::SetInt("suffx", 3);
  // A key that does not belong to the probes. It has to keep its 40, which would be lost if the
  // whole store were emptied.
  Prefs::SetInt("Coins", 40);
  t.PressKey(KeyCode::A);
  EXPECT_FALSE(Prefs::HasKey("suffx"));
  EXPECT_EQ(Prefs::GetInt("Coins"), 40);
  EXPECT_TRUE(Debug::Contains("reset: the probes' stored values are cleared"));
  t.PressKey(KeyCode::Space);
  EXPECT_EQ(Debug::Count("abc"), 1u);
}

TEST_F(Probes, TheStartRoutineGoesOnAFrameLater) {
  // The fixture ran the first frame; this second one lets the waiting routine go on.
  t.Step();
  const auto& lines = Debug::Lines();
  // Gives the index of the first line that equals the text exactly, or -1. The -1 also makes the
  // order checks below fail when a line is absent, since begins is at least 0 by then.
  auto at = [&](const char* text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == text) return static_cast<int>(i);
    return -1;
  };
  const int begins = at("TestStart: start routine begins");
  const int later = at("TestStart: start routine one frame on");
  ASSERT_GE(begins, 0);
  ASSERT_GT(later, begins);
  const int frame = at("TestStart: frame");
  EXPECT_GT(frame, begins);
  EXPECT_LT(frame, later) << "the first frame's update comes in between";
}

TEST_F(Probes, APictureShowsTheRateBoxTheBlockAndTheBall) {
  std::string error;
  auto window = Window::Open({"probes", 1280, 720, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  t.StepSeconds(1);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "dev_probes.png").string()));
}

TEST_F(Probes, EachReleaseWritesTheNextNumberedPictureIntoTheDataFolder) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "sv_capscr_test";
  // Leftovers of an earlier run would spoil the numbering and the check for a fourth picture, so
  // the folder goes before the store is opened on it.
  std::filesystem::remove_all(data);
  Prefs::Use(std::make_unique<FilePrefStore>(data));
  std::string error;
  auto window = Window::Open({"probes", 1280, 720, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  t.Step();
  const Vector2 empty{640, 40};
  for (int click = 0; click < 3; ++click) {
    t.Press(empty);
    t.Release(empty);
    // Each click gets a frame of its own before the next one, so three releases make three
    // separate pictures.
    t.Step();
  }
  EXPECT_EQ(Prefs::GetInt("suffx"), 3);
  EXPECT_EQ(GameObject::Find("Shots")->GetComponent<TextMesh>()->text, "3");
  // A size above 1000 bytes rules out a file that was created but left empty.
  for (const char* name : {"1screenshot.png", "2screenshot.png", "3screenshot.png"})
    EXPECT_GT(std::filesystem::file_size(data / devscenes::CapScr::kFolder / name), 1000u) << name;
  EXPECT_FALSE(std::filesystem::exists(data / devscenes::CapScr::kFolder / "4screenshot.png"));
  // Kept outside the data folder, because that folder is deleted at the end of the test.
  std::filesystem::copy_file(data / devscenes::CapScr::kFolder / "3screenshot.png",
                             std::filesystem::current_path() / "dev_probes_capscr.png",
                             std::filesystem::copy_options::overwrite_existing);
  // The file store is taken out of use before its folder is removed, so later tests do not store
  // into it.
  Prefs::Use(nullptr);
  std::filesystem::remove_all(data);
}

TEST_F(Probes, WithoutADrawnFrameOrDataFolderTheCounterStillCountsAndNothingIsWritten) {
  // No window is open and no file store is set here. The release still raises the counter to 1,
  // and the log names the picture that was not written.
  t.Press({640, 40});
  t.Release({640, 40});
  t.Step(2);
  EXPECT_EQ(Prefs::GetInt("suffx"), 1);
  EXPECT_TRUE(Debug::Contains("CapScr: no persistent data folder, 1screenshot.png not written"));
}

}  // namespace
