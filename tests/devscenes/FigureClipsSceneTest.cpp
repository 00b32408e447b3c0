/*
 * Checks that the figure clips scene shows each library clip on a figure of its own, first through
 * the objects and then through the pixels of a drawn picture. Both tests walk ClipLibrary::All()
 * and find a figure by its clip's name, so the scene must name its objects that way. The picture
 * test sets the screen size, opens a window and loads the scene again for each shape, in that
 * order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "devscenes/FigureClipsScene.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

class FigureClips : public ::testing::Test {
 protected:
  // Loads the scene but runs no frame, so a test has to step before it looks at anything that
  // starts with the first frame.
  FigureClips() {
    devscenes::FigureClipsScene::Register();
    EXPECT_TRUE(t.LoadScene(devscenes::FigureClipsScene::kName));
  }
  sv::test::TestApp t;
};

TEST_F(FigureClips, ShowsOneFigureForEveryClipOfTheLibraryPlayingIt) {
  t.Step();
  for (const auto& clip : ClipLibrary::All()) {
    GameObject* object = GameObject::Find(clip->name());
    ASSERT_NE(object, nullptr) << clip->name();
    ASSERT_NE(object->GetComponent<Figure>(), nullptr);
    auto* animation = object->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying(clip->name())) << clip->name();
    EXPECT_NE(GameObject::Find(clip->name() + " label"), nullptr);
  }
}

// Built for a wide and for a tall window, the picture shows every figure whole in its cell.
TEST_F(FigureClips, APictureShowsEachFigureInItsCell) {
  struct Size {
    int width, height;
    int least;  // pixels of each figure, smaller in the tall window
  };
  for (const Size size : {Size{1280, 960, 1000}, Size{720, 1280, 400}}) {
    const int kWidth = size.width, kHeight = size.height;
    const std::string name = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    // Size and window come before the load, so the layout is built for this shape and not for the
    // previous one.
    Screen::SetSize(kWidth, kHeight);
    std::string error;
    auto window = Window::Open({"figures", kWidth, kHeight, true, false}, error);
    ASSERT_TRUE(window) << error;
    window->Poll();
    ASSERT_TRUE(t.LoadScene(devscenes::FigureClipsScene::kName));
    t.StepSeconds(1.0f);
    ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / ("figure_clips_" + name + ".png")).string()));
    const std::vector<Color32> pixels = window->ReadPixels();
    const Camera& camera = *Camera::main();
    for (const auto& clip : ClipLibrary::All()) {
      // Pixels of the figure (not the sky, not the grass tile) above the spot it stands on.
      const Vector3 foot =
          camera.WorldToScreenPoint(GameObject::Find(clip->name())->transform()->position());
      const Vector3 head = camera.WorldToScreenPoint(
          GameObject::Find(clip->name())->transform()->position() + Vector3{0, 1.8f, 0});
      EXPECT_TRUE(foot.x > 0 && foot.x < kWidth && foot.y > 0 && head.y < kHeight)
          << clip->name() << " is cut off in " << name;
      // Half the width of the searched box: 1280 / 14 gives 91 pixels to each side of the foot,
      // 720 / 14 gives 51.
      const int half = kWidth / 14;
      int body = 0;
      for (int y = static_cast<int>(foot.y) + 6; y < head.y + 20; ++y) {
        for (int x = static_cast<int>(foot.x) - half; x < foot.x + half; ++x) {
          // The box may reach past the picture's edge; skipping those spots keeps the index below
          // in range.
          if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
          const Color32 p = pixels[static_cast<size_t>(y) * kWidth + x];
          // Sorts by colour: {150, 190, 230} is sky and {90, 140, 60} is grass, while {200, 170,
          // 150} is neither and counts as figure.
          const bool sky = p.b > 180 && p.r > 130 && p.r < 180;
          const bool grass = p.g > p.r + 20 && p.g > p.b + 20;
          body += !sky && !grass;
        }
      }
      EXPECT_GT(body, size.least) << clip->name() << " in " << name;
    }
  }
}

}  // namespace
