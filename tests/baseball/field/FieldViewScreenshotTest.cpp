#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldViewScene.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/platform/render/Offscreen.h"

namespace baseball {
namespace {

// Pixels of the home kit's jersey and trousers (a light grey in any light) in a region given
// from the picture's top-left corner, every second pixel each way; the park has no such grey.
int KitPixels(const std::vector<sv::Color32>& picture, int left, int top, int right, int bottom) {
  int found = 0;
  for (int row = top; row < bottom; row += 2) {
    for (int x = left; x < right; x += 2) {
      const sv::Color32 p = picture[static_cast<size_t>(540 - 1 - row) * 960 + x];
      const int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
      found += high - low <= 24 && low >= 90;
    }
  }
  return found;
}

// The match's figures set for a pitch seen through the match camera, drawn offscreen; the
// pictures land in the build folder for a person to look at.
class FieldView : public ::testing::Test {
 protected:
  void Open(const char* scene) {
    QualityManager::ForceQuality(Quality::High);
    FieldViewScene::Register();
    ASSERT_TRUE(view.window);
    ASSERT_TRUE(view.app.LoadScene(std::string_view(scene)));
    view.app.StepSeconds(0.5f);
  }
  void TearDown() override { QualityManager::Reset(); }

  sv::test::Offscreen view{960, 540};
};

TEST_F(FieldView, PitchingViewLooksOverThePitcherAtTheBatter) {
  Open(FieldViewScene::kPitching);
  const auto& camera = *CameraManagerBaseBall::instance;
  EXPECT_EQ(camera.cachedCamera->fieldOfView, 10);
  EXPECT_EQ(camera.transform()->position(), camera.cameraThrow->position());
  EXPECT_TRUE(view.window->Screenshot("baseball_pitching_view.png"));
  // The pitcher's back fills the lower right; the batter and the catcher stand at the plate
  // in the middle, well clear of him; the sky and stands above hold no figure.
  const auto picture = view.window->ReadPixels();
  EXPECT_GT(KitPixels(picture, 640, 280, 740, 520), 150);
  EXPECT_GT(KitPixels(picture, 390, 200, 530, 350), 100);
  EXPECT_LT(KitPixels(picture, 0, 0, 960, 130), 20);
}

TEST_F(FieldView, BattingViewLooksOutFromBehindThePlate) {
  Open(FieldViewScene::kBatting);
  EXPECT_EQ(CameraManagerBaseBall::instance->cachedCamera->fieldOfView, 75);
  EXPECT_TRUE(view.window->Screenshot("baseball_batting_view.png"));
  // The catcher crouches in the front; the batter stands beside the plate beyond him.
  const auto picture = view.window->ReadPixels();
  EXPECT_GT(KitPixels(picture, 400, 400, 560, 540), 900);
  EXPECT_GT(KitPixels(picture, 420, 250, 470, 370), 100);
}

}  // namespace
}  // namespace baseball
