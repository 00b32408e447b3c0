/*
 * Checks how layouts, pictures and fonts adapt to the screen size. ScreenDensity sorts a screen
 * into a class by its area and names the font to use for that class; the scaling components then
 * apply such choices to the object they sit on. Their tests build a small scene for a given
 * screen, run one step and read back the object's place, size, font or text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BackgroundScale.h"
#include "sports/bowling/FontScale.h"
#include "sports/bowling/HelpWordScale.h"
#include "sports/bowling/ImageScale.h"
#include "sports/bowling/RateContent.h"
#include "sports/bowling/ScreenDensity.h"
#include "tests/support/TestApp.h"

namespace bowling {
namespace {

using D = ScreenDensity;

TEST(BowlingScreenDensity, ClassesByScreenArea) {
  struct Case {
    int width, height, pictures, fonts;
  };
  // A width of 1 makes the height equal to the area, so these rows hit the limits exactly: an area
  // equal to HDPI_BELOW is already HDPI, one less is MDPI. At 1080x1920 fonts move up to XHDPI
  // while pictures stay at HDPI.
  const Case cases[] = {
      {720, 1280, D::HDPI, D::HDPI},     {1080, 1920, D::HDPI, D::XHDPI},
      {480, 320, D::MDPI, D::MDPI},      {320, 240, D::LDPI, D::LDPI},
      {1, D::HDPI_BELOW, D::HDPI, D::HDPI}, {1, D::HDPI_BELOW - 1, D::MDPI, D::MDPI},
      {1, D::MDPI_BELOW - 1, D::LDPI, D::LDPI},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(D::of(c.width, c.height), c.pictures) << c.width << "x" << c.height;
    EXPECT_EQ(D::ofFonts(c.width, c.height), c.fonts) << c.width << "x" << c.height;
  }
}

TEST(BowlingScreenDensity, FontStandIns) {
  EXPECT_EQ(D::scaledFont("brlnsr32", D::XHDPI), "Fonts/brlnsr72");
  EXPECT_EQ(D::scaledFont("brlnsr32", D::HDPI), "brlnsr32");
  EXPECT_EQ(D::scaledFont("brlnsr18", D::MDPI), "Fonts/brlnsr12");
  EXPECT_EQ(D::scaledFont("brlnsr108", D::LDPI), "Fonts/brlnsr32");
  EXPECT_EQ(D::scaledFont("brlnsr24", D::LDPI), "Fonts/brlnsr12");
  EXPECT_EQ(D::scaledFont("brlnsr108", D::MDPI), "brlnsr108") << "no stand-in: the font stays";
  EXPECT_EQ(D::scaledFont("arial", D::LDPI), "arial");
}

class ScaledScene : public ::testing::Test {
 protected:
  // A picture at (x, y) of (w, h) layout pixels on a screen of `width` x `height`, with `T`.
  template <class T>
  sv::GameObject& Picture(int width, int height, sv::Vector2 at, sv::Vector2 size) {
    // The screen size has to be set before the scene loads, as the component under test works from
    // it.
    sv::Screen::SetSize(width, height);
    sv::GameObject* made = nullptr;
    app_.LoadScene("scaled", [&](sv::Scene&) {
      auto& canvas = sv::RectTransform::Create("Canvas");
      auto& box = sv::RectTransform::Create("picture", canvas.transform());
      // Anchors and pivot at the lower left make positions count from the screen's bottom left
      // corner.
      box.SetAnchors({0, 0}, {0, 0});
      box.SetPivot({0, 0});
      box.SetAnchoredPosition(at);
      box.SetSizeDelta(size);
      box.gameObject()->AddComponent<sv::Text>();
      box.gameObject()->AddComponent<T>();
      made = box.gameObject();
    });
    app_.Step();
    return *made;
  }
  static sv::RectTransform& Inset(sv::GameObject& object) { return sv::RectTransform::Of(object); }

  sv::test::TestApp app_;
};

TEST_F(ScaledScene, ImageScaleStretchesPlaceAndSizeByTheScreen) {
  // The screen is twice the 480x800 layout, so place and size both double.
  auto& inset = Inset(Picture<ImageScale>(960, 1600, {10, 20}, {100, 50}));
  EXPECT_EQ(inset.anchoredPosition(), (sv::Vector2{20, 40}));
  EXPECT_EQ(inset.sizeDelta(), (sv::Vector2{200, 100}));
}

TEST_F(ScaledScene, BackgroundScaleKeepsThePictureAgainstTheTopEdge) {
  auto& inset = Inset(Picture<BackgroundScale>(720, 1200, {33, 44}, {480, 200}));
  // The factor is 720 / 480 = 1.5, giving a height of 300. The old place is dropped: the lower
  // edge goes to 1200 - 300 = 900, so the top meets the screen's edge.
  EXPECT_EQ(inset.sizeDelta(), (sv::Vector2{720, 300}));
  EXPECT_EQ(inset.anchoredPosition(), (sv::Vector2{0, 900}));
}

TEST_F(ScaledScene, HelpWordScaleCoversTheScreenWithThePictureOfItsClass) {
  sv::GameObject& large = Picture<HelpWordScale>(720, 1280, {5, 5}, {10, 10});
  EXPECT_EQ(large.GetComponent<HelpWordScale>()->picture, HelpWordScale::kLarge);
  EXPECT_EQ(Inset(large).sizeDelta(), (sv::Vector2{720, 1280}));
  EXPECT_EQ(Inset(large).anchoredPosition(), (sv::Vector2{0, 0}));
  // Picture loads the scene anew, so the checks on the first object come before this call.
  sv::GameObject& small = Picture<HelpWordScale>(320, 240, {}, {10, 10});
  EXPECT_EQ(small.GetComponent<HelpWordScale>()->picture, HelpWordScale::kSmall);
}

TEST_F(ScaledScene, FontScaleSwapsTheFontOnlyWhereTheClassHasAStandIn) {
  sv::GameObject& big = Picture<FontScale>(1080, 1920, {}, {10, 10});
  EXPECT_EQ(big.GetComponent<FontScale>()->font, "Fonts/brlnsr72");
  EXPECT_EQ(big.GetComponent<sv::Text>()->fontSize, 72);
  EXPECT_EQ(big.GetComponent<FontScale>()->mWidth, 1080);
  sv::GameObject& same = Picture<FontScale>(720, 1280, {}, {10, 10});
  EXPECT_EQ(same.GetComponent<FontScale>()->font, "brlnsr32");
  // A default Text supplies the expected size, so the test holds no number of its own.
  EXPECT_EQ(same.GetComponent<sv::Text>()->fontSize, sv::Text{}.fontSize) << "HDPI keeps the text";
}

TEST_F(ScaledScene, RateContentWritesTheQuestion) {
  sv::GameObject& prompt = Picture<RateContent>(540, 960, {}, {10, 10});
  EXPECT_EQ(prompt.GetComponent<sv::Text>()->text(), "Would you like to give \n us a 5-star rating?");
}

}  // namespace
}  // namespace bowling
