/*
 * Draws a small dialog into a window, reads the pixels back and checks colours at points worked
 * out from the widgets' own geometry. DialogShot does the work in its constructor: it opens the
 * window, builds the scene through Fill, runs one frame for layout, scrolls the list, runs a
 * second frame and copies the pixels. The test then turns widget-local points into screen points
 * with ScreenOf and looks them up with At, so it depends on the layout and not on fixed pixel
 * positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Window.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UIDragScrollView.h"
#include "platform/ui2d/UIGrid.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIScrollView.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

// Flat fills that the pixel checks look for. They must stay further apart than the tolerance of
// Near, from each other and from black and white, or a check could pass on the wrong widget.
const Color kBackground(0.1f, 0.15f, 0.35f, 1);
const Color kButton(0.2f, 0.7f, 0.3f, 1);
const Color kRowA(0.95f, 0.55f, 0.1f, 1);
const Color kRowB(0.8f, 0.8f, 0.85f, 1);

// Compares red, green and blue on the 0 to 255 scale and ignores alpha. Each channel may be off by
// the tolerance on its own, which leaves room for rounding in the drawing.
bool Near(Color32 a, const Color& b, int tolerance = 6) {
  const Color32 e(b);
  return std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
         std::abs(a.b - e.b) <= tolerance;
}

UILabel* AddLabel(Transform* parent, const std::string& text, Vector2 at, int size, int depth) {
  GameObject* go = GameObject::Create("Label", parent);
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<UILabel>();
  label->SetOverflow(UILabel::Overflow::ResizeFreely);
  label->SetFontSize(size);
  label->SetText(text);
  label->SetDepth(depth);
  return label;
}

// A small dialog drawn offscreen: a panel, a title with a red word, a sprite button and a
// list scrolled half way inside its clip rectangle.
struct DialogShot {
  // Declared first and so destroyed last, after the app and the screen that draw into it.
  std::unique_ptr<Window> window;
  TestApp app;
  UITestScreen screen;
  UILabel* title = nullptr;
  UISprite* button = nullptr;
  UIPanel* list = nullptr;
  std::vector<UISprite*> rows;
  std::vector<Color32> pixels;

  DialogShot() {
    std::string error;
    window = Window::Open({"ui2d", 540, 960, true, false}, error);
    // ASSERT_TRUE can't be used in a constructor because it returns a value, so the failure is
    // recorded here and the test itself stops on a null window before it touches the empty pixels.
    EXPECT_TRUE(window) << error;
    if (!window) return;
    window->Poll();
    auto atlas = UIAtlas::Get("Dialog");
    atlas->Add({"panel", 48, 48, 12, 12, 12, 12});
    atlas->Add({"button", 32, 32, 8, 8, 8, 8});
    screen.Build(app, [&](UITestScreen& s) { Fill(s, atlas); });
    // The rows take their cells in the first frame; then the list scrolls.
    app.Step();
    // Has to follow the first Step: until the grid has placed the rows they all sit at one point,
    // and there would be no overhang to scroll through.
    rows[0]->gameObject()->GetComponentInParent<UIScrollView>()->SetDragAmount(0, 0.5f);
    app.Step();
    pixels = window->ReadPixels();
  }

  void Fill(UITestScreen& s, const std::shared_ptr<UIAtlas>& atlas) {
    GameObject* dialog = GameObject::Create("Dialog", s.top());
    dialog->AddComponent<UIPanel>()->SetDepth(1);
    UISprite* bg = UITestScreen::Sprite(dialog->transform(), "Background", {}, 230, 320);
    bg->SetAtlas(atlas);
    bg->SetSpriteName("panel");
    bg->SetType(UISprite::Type::Sliced);
    bg->SetColor(kBackground);
    title = AddLabel(dialog->transform(), "Pick a [ff3030]bat[-] now", {0, 130}, 22, 2);

    button = UITestScreen::Sprite(dialog->transform(), "Ok", {0, -125}, 120, 40, 2, true);
    button->SetAtlas(atlas);
    button->SetSpriteName("button");
    button->SetType(UISprite::Type::Sliced);
    button->SetColor(kButton);
    button->gameObject()->AddComponent<UIButton>();
    AddLabel(button->transform(), "OK", {}, 18, 3);

    // The list is a panel of its own inside the dialog's panel, so its clip rectangle cuts the
    // rows but not the title or the button. Its depth of 2 puts it above the dialog's depth of 1.
    GameObject* window = GameObject::Create("List", dialog->transform());
    window->transform()->SetLocalPosition({0, 5, 0});
    list = window->AddComponent<UIPanel>();
    list->SetDepth(2);
    list->SetClipping(UIPanel::Clipping::SoftClip);
    list->SetRect(0, 0, 190, 150);
    window->AddComponent<UIScrollView>();
    GameObject* content = GameObject::Create("Rows", window->transform());
    // Row 0 is centred at 60 and 28 tall, so it spans 46 to 74, just under the window's top edge
    // at 75.
    content->transform()->SetLocalPosition({0, 60, 0});
    auto* grid = content->AddComponent<UIGrid>();
    grid->arrangement = UIGrid::Arrangement::Vertical;
    grid->cellHeight = 30;
    for (int i = 0; i < 8; ++i) {
      UISprite* row = UITestScreen::Sprite(content->transform(), "Row" + std::to_string(i), {}, 180,
                                           28, 0, true);
      row->SetColor(i % 2 ? kRowB : kRowA);
      row->gameObject()->AddComponent<UIDragScrollView>();
      UILabel* text = AddLabel(row->transform(), "Player " + std::to_string(i + 1), {}, 16, 1);
      text->SetColor(Color::black());
      rows.push_back(row);
    }
  }

  // Clamps to the window, so a point outside it gives the nearest edge pixel instead of reading
  // past the vector. The y value picks the row without a flip, which needs ReadPixels to order its
  // rows the way WorldToScreenPoint counts y.
  Color32 At(Vector2 p) const {
    const int x = std::clamp(int(p.x), 0, window->width() - 1);
    const int y = std::clamp(int(p.y), 0, window->height() - 1);
    return pixels[size_t(y) * window->width() + x];
  }
  Vector2 ScreenOf(const Component& w, Vector2 localPoint) const {
    return screen.camera().WorldToScreenPoint(w.transform()->TransformPoint(localPoint));
  }
};

TEST(UIDialogScreenshot, PanelLabelButtonAndScrolledListAreDrawn) {
  DialogShot shot;
  ASSERT_TRUE(shot.window);
  EXPECT_TRUE(shot.window->Screenshot("ui2d_dialog.png"));
  const UIWidget& bg =
      *shot.screen.top()->Find("Dialog/Background")->gameObject()->GetComponent<UIWidget>();

  // The point is 15 units in from the left edge of the 230 wide background, past the 12 of its
  // sliced border, and left of the list, which starts at -95.
  EXPECT_TRUE(Near(shot.At(shot.ScreenOf(bg, {-100, -100})), kBackground));
  EXPECT_TRUE(Near(shot.At({20, 20}), Color::black())) << "outside the dialog";
  // Left of the centred caption: the button reaches to -60 and its border of 8 ends at -52, so -45
  // is plain fill.
  EXPECT_TRUE(Near(shot.At(shot.ScreenOf(*shot.button, {-45, 0})), kButton));

  // The title shows red letters and white ones, and no brackets take room: the label is as
  // wide as its text without codes.
  int red = 0, white = 0;
  const Rect box = shot.title->localRect();
  // Half a unit is one pixel on this screen, so the scan visits the title's box pixel by pixel.
  // The thresholds skip the blended edges of the letters.
  for (float x = box.xMin(); x < box.xMax(); x += 0.5f) {
    for (float y = box.yMin(); y < box.yMax(); y += 0.5f) {
      const Color32 p = shot.At(shot.ScreenOf(*shot.title, {x, y}));
      red += p.r > 180 && p.g < 90 && p.b < 90;
      white += p.r > 200 && p.g > 200 && p.b > 200;
    }
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(white, 40);
  EXPECT_EQ(shot.title->LabelText(), "Pick a bat now");

  // Scrolled half way, row 0 lies above the window: the dialog shows just above the window's
  // top edge, and the rows fill the window.
  const Rect clip = shot.list->finalClipRegion();
  EXPECT_TRUE(
      Near(shot.At(shot.ScreenOf(*shot.list, {clip.xMin() + 5, clip.yMax() + 3})), kBackground));
  int rowPixels = 0;
  // Samples a column 8 units inside the window, where the 180 wide rows have begun and their
  // centred text has not. The 150 of height gives 73 samples, and the bound of 55 leaves room for
  // the 2 unit gaps between rows.
  for (float y = clip.yMin() + 2; y < clip.yMax() - 2; y += 2) {
    const Color32 p = shot.At(shot.ScreenOf(*shot.list, {clip.xMin() + 8, y}));
    rowPixels += Near(p, kRowA) || Near(p, kRowB);
  }
  EXPECT_GT(rowPixels, 55);
  // Half of the 90 units that the 240 of rows overhang the 150 of window.
  EXPECT_NEAR(shot.list->transform()->localPosition().y, 5 + 45, 0.01f);
}

}  // namespace
}  // namespace sv::test
