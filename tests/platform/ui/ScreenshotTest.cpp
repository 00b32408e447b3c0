/*
 * Draws a real canvas into an offscreen window and checks the resulting pixels. SetUp opens the
 * window, builds the scene, runs two frames and reads the picture back once into a buffer, which
 * the drawing test then samples at points worked out from the layout. The canvas is laid out in
 * 1080 x 1920 units on 540 x 960 pixels, so a layout offset (x, y) from the centre lands at pixel
 * (270 + x / 2, 480 + y / 2). The second test presses the button in the same scene.
 */
#include <filesystem>
#include <memory>

#include "platform/render/Window.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

const Color kBackground{0.1f, 0.1f, 0.2f, 1};
const Color kTrack{0.3f, 0.3f, 0.3f, 1};
const Color kFill{0.1f, 0.8f, 0.2f, 1};
const Color kButton{1.0f, 0.5f, 0.0f, 1};
const Color kSliderFill{0.2f, 0.4f, 1.0f, 1};

// The tolerance is in steps of a 0 to 255 channel and absorbs rounding, such as 0.3 * 255 = 76.5.
// Alpha is not compared.
bool Near(Color32 pixel, const Color& expected, int tolerance = 6) {
  const Color32 e(expected);
  auto close = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
  return close(pixel.r, e.r) && close(pixel.g, e.g) && close(pixel.b, e.b);
}

// A canvas laid out for a 1080 x 1920 reference and shown on the 540 x 960 window at half
// scale, drawn offscreen by the real renderer. The picture lands in the build folder.
class ScreenshotTest : public UiTest {
 protected:
  void SetUp() override {
    std::string error;
    window = Window::Open({"ui", 540, 960, true, false}, error);
    // A fatal failure here ends SetUp, and googletest then skips the test body, so nothing goes on
    // to use a null window.
    ASSERT_TRUE(window) << error;
    window->Poll();
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      auto* scaler = canvas.gameObject()->AddComponent<CanvasScaler>();
      scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
      scaler->referenceResolution = {1080, 1920};
      // Later siblings are drawn over earlier ones, so the background has to be created first.
      RectTransform& back = RectTransform::Create("Background", canvas.transform());
      back.Stretch();
      back.gameObject()->AddComponent<Image>()->SetColor(kBackground);

      Text* level = Element("levelText", canvas.transform(), {0, 700}, {900, 160})
                        .gameObject()->AddComponent<Text>();
      level->SetText("Level <color=#ffcc00>3</color>");
      level->fontSize = 120;
      level->alignment = TextAnchor::MiddleCenter;

      // Track and gauge share one rect and the track comes first, so it shows wherever the gauge
      // is not filled.
      Element("Track", canvas.transform(), {0, 300}, {800, 100}).gameObject()->AddComponent<Image>()->SetColor(kTrack);
      Image* gauge = Element("Gauge", canvas.transform(), {0, 300}, {800, 100}).gameObject()->AddComponent<Image>();
      gauge->SetColor(kFill);
      gauge->type = Image::Type::Filled;
      // 60% of the 400 px width is 240 px, so the fill ends at x 70 + 240 = 310, between the
      // samples at 300 and 320.
      gauge->SetFillAmount(0.6f);

      Button& next = MakeButton("NextButton", canvas.transform(), {0, -100}, {500, 160});
      next.GetComponent<Image>()->SetColor(kButton);
      RectTransform& label = RectTransform::Create("Label", next.transform());
      label.Stretch();
      Text* caption = label.gameObject()->AddComponent<Text>();
      caption->SetText("<b>NEXT</b>");
      caption->fontSize = 70;
      caption->alignment = TextAnchor::MiddleCenter;
      caption->SetColor(Color::black());

      RectTransform& bar = Element("Slider", canvas.transform(), {0, -500}, {800, 60});
      bar.gameObject()->AddComponent<Image>()->SetColor(kTrack);
      auto* slider = bar.gameObject()->AddComponent<Slider>();
      RectTransform& fill = RectTransform::Create("Fill", bar.transform());
      fill.Stretch();
      fill.gameObject()->AddComponent<Image>()->SetColor(kSliderFill);
      RectTransform& handleArea = RectTransform::Create("Handle Area", bar.transform());
      handleArea.Stretch();
      RectTransform& handle = Element("Handle", handleArea.transform(), {}, {80, 80});
      Image* knob = handle.gameObject()->AddComponent<Image>();
      knob->SetSprite("Circle");
      // Both rects are assigned before SetValue, which positions them from the new value.
      slider->fillRect = &fill;
      slider->handleRect = &handle;
      slider->SetValue(0.3f);
    });
    t.Step(2);
    // The buffer is a copy of what these frames drew; a later change to the scene does not show in
    // it until it is read again.
    pixels = window->ReadPixels();
  }
  // Fractions are cut off and the index is not checked, so x must stay in 0 to 539 and y in 0 to
  // 959. Row 0 is the bottom one, which lets y match the screen coordinates used for layout.
  Color32 At(float x, float y) const {
    return pixels[static_cast<size_t>(y) * 540 + static_cast<size_t>(x)];
  }

  std::unique_ptr<Window> window;
  std::vector<Color32> pixels;  // rows from the bottom up
};

TEST_F(ScreenshotTest, TextImageFillButtonAndSliderAreDrawn) {
  const std::string file = (std::filesystem::current_path() / "ui_canvas.png").string();
  ASSERT_TRUE(window->Screenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);

  // Screen centre (270, 480); one reference unit is half a pixel.
  EXPECT_TRUE(Near(At(270, 10), kBackground));
  // The gauge: 400 px wide from x 70, filled to 60%, at y 630.
  EXPECT_TRUE(Near(At(80, 630), kFill));
  EXPECT_TRUE(Near(At(300, 630), kFill));
  EXPECT_TRUE(Near(At(320, 630), kTrack)) << "past 60% the track shows";
  EXPECT_TRUE(Near(At(460, 630), kTrack));
  // The button at y 430, its label in black across the middle.
  EXPECT_TRUE(Near(At(160, 430), kButton));
  // One row of pixels across the caption is counted, not compared point by point, because where
  // the strokes fall depends on the font. The wide tolerance of 60 lets in softened glyph edges,
  // yet still rejects the orange of the button.
  int dark = 0;
  for (int x = 200; x < 340; ++x) dark += Near(At(static_cast<float>(x), 430), Color::black(), 60);
  EXPECT_GT(dark, 5) << "the caption's strokes";
  // The slider at y 230: blue up to its value, the knob round at 30% (x 190).
  EXPECT_TRUE(Near(At(80, 230), kSliderFill));
  EXPECT_TRUE(Near(At(400, 230), kTrack));
  EXPECT_TRUE(Near(At(190, 230), Color::white()));
  // The handle is 80 units, so 40 px across. This point is sqrt(17 * 17 + 13 * 13), about 21.4 px,
  // from its centre: inside the handle's square but beyond a radius of 20, so only a round knob
  // leaves the fill visible.
  EXPECT_TRUE(Near(At(190 - 17, 230 + 13), kSliderFill)) << "outside the knob's round edge";
  // The level text: bright strokes near y 830, the 3 in yellow.
  int bright = 0, yellow = 0;
  // The scan stays inside the text's 80 px high box around y 830. The two counts cannot share a
  // pixel, as bright needs blue above 200 and yellow needs it below 80.
  for (int x = 100; x < 440; ++x) {
    for (int y = 800; y < 860; y += 4) {
      const Color32 p = At(static_cast<float>(x), static_cast<float>(y));
      bright += p.r > 200 && p.g > 200 && p.b > 200;
      yellow += p.r > 200 && p.g > 150 && p.b < 80;
    }
  }
  EXPECT_GT(bright, 20);
  EXPECT_GT(yellow, 5);
}

// One press must give exactly one click on a button that was laid out at half scale.
TEST_F(ScreenshotTest, TheDrawnButtonTakesATap) {
  int clicks = 0;
  GameObject::Find("NextButton")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  ASSERT_TRUE(UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sv::test
