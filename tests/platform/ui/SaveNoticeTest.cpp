#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/log/RunStatus.h"
#include "platform/prefs/FilePrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ScreenDraw.h"
#include "platform/ui/SaveNotice.h"
#include "tests/support/TestApp.h"

namespace fs = std::filesystem;

namespace sv {
namespace {

int NoticesDrawn() {
  int drawn = 0;
  for (const ScreenDraw::Command& command : ScreenDraw::Commands()) {
    drawn += command.kind == ScreenDraw::Kind::Text &&
             command.text.starts_with("Progress is not being saved: cannot write");
  }
  return drawn;
}

// The first failed save brings the notice up over the scene, with the reason; it goes after a
// while, and nothing shows while every save works.
TEST(SaveNotice, FirstFailedSaveIsShownForAWhile) {
  const fs::path dir = fs::temp_directory_path() / ("sv-notice-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  test::TestApp app;
  Prefs::Use(std::make_unique<FilePrefStore>(dir));
  ScreenDraw::SetRecording(true);
  app.LoadScene("Empty", [](Scene&) {});
  Prefs::SetInt("coins", 5);
  ASSERT_TRUE(Prefs::Save());
  app.Step();
  EXPECT_EQ(NoticesDrawn(), 0) << "a save that worked shows nothing";
  fs::create_directories(dir / "prefs.json.tmp");  // every write of the store fails
  Prefs::SetInt("coins", 6);
  EXPECT_FALSE(Prefs::Save());
  app.Step();
  EXPECT_EQ(NoticesDrawn(), 1);
  app.StepSeconds(SaveNotice::kShownFor - 1);
  EXPECT_EQ(NoticesDrawn(), 1);
  app.StepSeconds(1.5f);
  EXPECT_EQ(NoticesDrawn(), 0);
  ScreenDraw::SetRecording(false);
  Prefs::Use(nullptr);
  RunStatus::Clear();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv
