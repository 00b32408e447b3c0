/*
 * Checks a slider's value rules, its change events, the placing of its fill and handle, and its
 * response to the pointer. SetUp builds one slider with a range of 0 to 250 whose event is bound
 * by name to a receiver, so every reported value lands in the fixture's heard list. Tests then set
 * values directly or press and drag at screen points along the track.
 */
#include "platform/ui/Slider.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

// A 400 x 40 slider at the screen centre: a background, a fill area inset by 10 on each side
// holding the fill, and a handle area holding the handle.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      RectTransform& root = Element("Gauge", canvas.transform(), {}, {400, 40});
      root.gameObject()->AddComponent<Image>();
      slider = root.gameObject()->AddComponent<Slider>();
      // The negative width makes sense only with the stretched anchors set next: 400 - 20 = 380,
      // the track's length.
      RectTransform& fillArea = Element("Fill Area", root.transform(), {}, {-20, 0});
      fillArea.SetAnchors({0, 0}, {1, 1});
      RectTransform& fill = RectTransform::Create("Fill", fillArea.transform());
      fill.Stretch();
      fill.gameObject()->AddComponent<Image>();
      RectTransform& handleArea = Element("Handle Area", root.transform(), {}, {-20, 0});
      handleArea.SetAnchors({0, 0}, {1, 1});
      RectTransform& handle = Element("Handle", handleArea.transform(), {}, {20, 0});
      handle.gameObject()->AddComponent<Image>();
      slider->fillRect = &fill;
      slider->handleRect = &handle;
      slider->SetMaxValue(250);
      slider->onValueChanged.Bind(*MakeReceiver().gameObject(), "Receiver.Value");
    });
  }
  // The screen point at `fraction` along the track (which spans x 80..460).
  static Vector2 Along(float fraction) { return {80 + 380 * fraction, kCenter.y}; }

  // Points into the loaded scene, which owns the slider.
  Slider* slider = nullptr;
};

TEST_F(SliderTest, ValueStaysInItsRange) {
  struct Case {
    float set;
    bool whole;
    float expected;
  };
  // Values are clamped to 0..250, and whole numbers also round: 3.6 becomes 4, while 260.2 still
  // ends at 250.
  const Case cases[] = {{-5, false, 0}, {300, false, 250}, {140.4f, false, 140.4f},
                        {250, false, 250}, {3.6f, true, 4}, {260.2f, true, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueIn) {
  slider->SetValue(200);
  // Drops the report of 200, so that only the one caused by the narrower range is left.
  heard = {};
  slider->SetMaxValue(100);
  EXPECT_FLOAT_EQ(slider->value(), 100);
  EXPECT_EQ(heard.values, std::vector<float>{100});
}

TEST_F(SliderTest, ValueChangesAreReportedOnceAndOnlyWhenTheValueChanges) {
  slider->SetValue(10);
  slider->SetValue(10);
  // 500 is clamped to 250 and reported. The 600 after it clamps to the same 250, so nothing has
  // changed and nothing is reported.
  slider->SetValue(500);
  slider->SetValue(600);
  slider->SetValueWithoutNotify(20);
  EXPECT_EQ(heard.values, (std::vector<float>{10, 250}));
  EXPECT_FLOAT_EQ(slider->value(), 20);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  // 62.5 / 250 = 0.25. The fill spans anchors 0 to 0.25, while the handle has both its anchors at
  // 0.25 and so keeps its own width.
  slider->SetValue(62.5f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMin().x, 0);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->rect().width, 95) << "a quarter of the 380 wide track";
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  t.Press(Along(0.2f));
  EXPECT_NEAR(slider->value(), 50, 0.01f);
  t.Drag(Along(0.6f));
  EXPECT_NEAR(slider->value(), 150, 0.01f);
  // This point is x 80 + 380 * 1.4 = 612, past both the track and the screen, and the drag still
  // sets the value, clamped to the maximum.
  t.Drag(Along(1.4f));
  EXPECT_FLOAT_EQ(slider->value(), 250);
  // The drag is ended first, so the next press is a new one that meets the slider already switched
  // off.
  t.Release(Along(1.4f));
  slider->SetInteractable(false);
  t.Press(Along(0.2f));
  EXPECT_FLOAT_EQ(slider->value(), 250) << "a slider that is not interactable stays";
  t.Release(Along(0.2f));
}

}  // namespace
}  // namespace sv::test
