/*
 * Renders the two tap-to-pair scenes in a real window and counts pixels of a colour around chosen
 * objects. A test opens the window, enters a scene and taps, then takes the picture and measures
 * squares centred on the objects' screen positions. The bounds are rough minimums and maximums
 * rather than exact images, so small changes in shading do not fail them.
 */
#include <filesystem>
#include <memory>

#include "platform/core/Transform.h"
#include "platform/render/Window.h"
#include "tests/hub/cardflip/CardFlipFixture.h"
#include "tests/hub/pairdrop/Pixels.h"

namespace hub::test {
namespace {

using sv::Color32;

bool Red(Color32 p) { return p.r > 120 && p.g < 60 && p.b < 60; }
bool Blue(Color32 p) { return p.b > 120 && p.r < 80 && p.g < 110; }
bool Cream(Color32 p) { return p.r > 200 && p.g > 190 && p.b > 150; }
// Blue must lie more than 60 below red: (180, 130, 90) passes because 90 + 60 is 150, while a grey
// (150, 150, 150) fails.
bool Wicker(Color32 p) { return p.r > 140 && p.g > 90 && p.g < 200 && p.b + 60 < p.r; }

// The tap-to-pair games drawn offscreen by the real renderer; the pictures land in the build
// folder.
class TapPairScreenshot : public TapPairTest {
 protected:
  void Open() {
    std::string error;
    // The width of 540 is repeated as the row width in each CountPixels call, so the two have to
    // change together.
    window = sv::Window::Open({"tappair", 540, 960, true, false}, error);
    ASSERT_TRUE(window) << error;
    window->Poll();
  }
  std::vector<Color32> Shoot(const std::string& name) {
    // Steps before reading, so that the picture shows the result of the taps just made.
    t.Step(2);
    EXPECT_TRUE(window->Screenshot((std::filesystem::current_path() / name).string()));
    return window->ReadPixels();
  }
  sv::Rect Around(const sv::GameObject& object, float half) {
    // The square has sides of twice half: a half of 40 covers 80 by 80, or 6400 pixels, of which a
    // bound of 800 is one eighth.
    const sv::Vector2 at = OnScreen(object.transform()->position());
    return {at.x - half, at.y - half, 2 * half, 2 * half};
  }

  std::unique_ptr<sv::Window> window;
};

TEST_F(TapPairScreenshot, TwoCardsFaceUpShowTheirToysAmongTheBacks) {
  Open();
  EnterCards();
  sv::GameObject& ball = *Named(cardLayout(), "Card 1")[0];
  sv::GameObject& cube = *Named(cardLayout(), "Card 2")[0];
  sv::GameObject& hidden = *Named(cardLayout(), "Card 1")[1];
  TapOn(ball);
  TapOn(cube);
  const auto pixels = Shoot("cardflip_game5.png");
  EXPECT_GT(CountPixels(pixels, 540, Around(ball, 40), Red), 800) << "the ball on its card";
  // Uses a wider square than the toy's, because the toy hides the middle of the card.
  EXPECT_GT(CountPixels(pixels, 540, Around(ball, 60), Cream), 800) << "the card's face";
  EXPECT_GT(CountPixels(pixels, 540, Around(cube, 40), Blue), 800) << "the cube on its card";
  EXPECT_LT(CountPixels(pixels, 540, Around(hidden, 40), Red), 400) << "a card still face down";
}

TEST_F(TapPairScreenshot, APickedToyWaitsOnTheBasketLid) {
  Open();
  EnterPick();
  sv::GameObject& ball = *Named(pickLayout(), "Ball")[0];
  TapOn(ball);
  // The toy must have arrived, since Around takes its position at the time of the call.
  t.StepSeconds(0.6f);
  const auto pixels = Shoot("pairpick.png");
  EXPECT_GT(CountPixels(pixels, 540, Around(ball, 25), Red), 500) << "the ball on the lid";
  EXPECT_GT(CountPixels(pixels, 540, Around(*pick().Basket, 60), Wicker), 3000) << "the basket";
  const sv::GameObject& twin = *Named(pickLayout(), "Ball")[1];
  EXPECT_GT(CountPixels(pixels, 540, Around(twin, 25), Red), 500) << "its twin on the table";
}

}  // namespace
}  // namespace hub::test
