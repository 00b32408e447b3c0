/*
 * Renders one frame of the pair drop in a 540 by 960 window, saves it as a picture and counts
 * pixels by colour where the pad, the balls and the clock should be. Areas for scene objects come
 * from their live positions through OnScreen, while the clock has a fixed screen area.
 */
#include <filesystem>
#include <memory>

#include "hub/pairdrop/GameControllermatchpair.h"
#include "platform/core/Transform.h"
#include "platform/render/Window.h"
#include "tests/hub/pairdrop/PairDropFixture.h"
#include "tests/hub/pairdrop/Pixels.h"

namespace hub::test {
namespace {

using sv::Color32;

// The colour tests are loose channel bounds, not exact values, so shaded pixels of the same hue
// still count.
bool Teal(Color32 p) { return p.b > 110 && p.g > 110 && p.r < 90; }
bool Red(Color32 p) { return p.r > 120 && p.g < 60 && p.b < 60; }
bool Gold(Color32 p) { return p.r > 200 && p.g > 160 && p.b < 110; }

// The pair drop drawn offscreen by the real renderer, one toy waiting on the pad; the picture
// lands in the build folder.
TEST_F(PairDropTest, TheTableTheToysThePadAndTheClockReadAsAGame) {
  std::string error;
  auto window = sv::Window::Open({"pairdrop", 540, 960, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  Enter();
  TapToStart();
  DropOnZone(*Toys("Ball")[0]);
  t.Step(2);
  ASSERT_TRUE(
      window->Screenshot((std::filesystem::current_path() / "pairdrop_game3.png").string()));
  const auto pixels = window->ReadPixels();

  const sv::Vector2 pad =
      OnScreen(sv::GameObject::Find(GameControllermatchpair::kDropZone)->transform()->position());
  // The 540 is the row stride of the pixel buffer, so it must change together with the window
  // width. The area holds 20000 pixels, of which a fifth must be teal.
  EXPECT_GT(CountPixels(pixels, 540, {pad.x - 100, pad.y - 50, 200, 100}, Teal), 4000) << "the pad";
  const sv::Vector2 ball = OnScreen(Toys("Ball")[0]->transform()->position());
  EXPECT_GT(CountPixels(pixels, 540, {ball.x - 20, ball.y, 40, 30}, Red), 300) << "the ball on it";
  const sv::Vector2 other = OnScreen(Toys("Ball")[1]->transform()->position());
  EXPECT_GT(CountPixels(pixels, 540, {other.x - 20, other.y, 40, 30}, Red), 300) << "its twin";
  // Rows count from the bottom, so 800 to 864 lies near the top of the 960 high frame.
  EXPECT_GT(CountPixels(pixels, 540, {185, 800, 170, 64}, Gold), 400) << "the clock";
}

}  // namespace
}  // namespace hub::test
