/*
 * Loads the dialog scene, taps on and around its button and counts the log lines that follow, then
 * saves a picture of it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "devscenes/TestUIScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/log/Debug.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

class TestUIDialog : public ::testing::Test {
 protected:
  TestUIDialog() {
    // This flag is static and may still be set from an earlier test, so it is cleared before the
    // scene loads.
    Pointer::SetOverUI(false);
    devscenes::TestUIScene::Register();
    EXPECT_TRUE(t.LoadScene(devscenes::TestUIScene::kName));
    t.Step();
  }
  sv::test::TestApp t;
};

TEST_F(TestUIDialog, TheDialogShowsAtStartAndOnlyItsButtonLogs) {
  GameObject* dialog = GameObject::Find("Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->activeInHierarchy());
  t.Tap({270, 420});
  EXPECT_EQ(Debug::Count("ss"), 1u);
  // Same column as the button, but 220 below and 140 above the spot that worked; the count must
  // stay at 1.
  t.Tap({270, 200});
  t.Tap({270, 560});
  EXPECT_EQ(Debug::Count("ss"), 1u) << "a tap off the button is not a click";
}

TEST_F(TestUIDialog, APictureShowsTheDialog) {
  std::string error;
  auto window = Window::Open({"testui", 540, 960, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  t.Step(2);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "dev_testui.png").string()));
}

}  // namespace
