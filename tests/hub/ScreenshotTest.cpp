/*
 * Draws the home screen, the win panel and the fail panel in an offscreen window and checks them
 * by counting pixels of a colour inside fixed boxes. Each test opens the window first, then loads
 * a scene, shows a panel and takes the picture. The boxes are in pixels from the bottom left and
 * belong to one window size, so moving a control or resizing the window means new boxes. The
 * counts are lower bounds, which leaves room for captions, rounded corners and soft edges.
 */
#include <filesystem>
#include <memory>

#include "hub/ChainCanvas.h"
#include "hub/ChainProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/Window.h"
#include "tests/hub/ChainFixture.h"

namespace hub::test {
namespace {

using sv::Color32;

// Pixels lie row by row, so in a picture 540 wide the point (80, 640) is at 640 * 540 + 80 =
// 345680. The right and top edges of the area are left out. The area must lie inside the picture,
// as the index is not checked.
int Count(const std::vector<Color32>& pixels, int width, sv::Rect area,
          bool (*match)(Color32)) {
  int found = 0;
  for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y) {
    for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
      found += match(pixels[static_cast<size_t>(y) * width + x]);
    }
  }
  return found;
}

// No pixel can match two of these four tests. Green and navy need little red where gold and white
// need more than 200, gold and white part on blue, and green and navy part on green. Keep the
// ranges apart when changing one.
bool Green(Color32 p) { return p.g > 140 && p.r < 90 && p.b < 120; }
bool Gold(Color32 p) { return p.r > 200 && p.g > 160 && p.b < 110; }
bool White(Color32 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool Navy(Color32 p) { return p.r < 50 && p.g < 60 && p.b > 50 && p.b < 90; }

// The hub's screens drawn offscreen by the real renderer; the pictures land in the build folder.
class ChainScreenshot : public ChainTest {
 protected:
  void Open(int width, int height) {
    std::string error;
    window = sv::Window::Open({"hub", width, height, true, false}, error);
    ASSERT_TRUE(window) << error;
    window->Poll();
  }
  // A stand-in game behind the canvas: a lit floor and a ball before a camera.
  static void Stage() {
    auto* eye = sv::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<sv::Camera>();
    eye->transform()->SetPosition({0, 2, -6});
    eye->transform()->LookAt(sv::Vector3::zero());
    sv::GameObject::Create("Sun")->AddComponent<sv::Light>();
    sv::Primitives::Create(sv::PrimitiveType::Plane, "Floor");
    sv::Primitives::Create(sv::PrimitiveType::Sphere, "Ball")->transform()->SetPosition({0, 1, 0});
  }
  // Loads the stand-in scene of `game` with the stage behind its canvas.
  void EnterStaged(int game, sv::Orientation shape) {
    // The builder runs later, when the scene is loaded, so it takes `game` by value; a reference
    // would point at a parameter that is gone by then.
    sv::SceneManager::Register({game, "Game" + std::to_string(game), [game](sv::Scene&) {
                                  Stage();
                                  ChainCanvas::Add(game);
                                }, shape});
    t.LoadScene(game);
    t.Step();
  }
  std::vector<Color32> Shoot(const std::string& name) {
    // The scene must be drawn before its pixels are read, so changes made just before the call,
    // such as a panel shown, reach the picture.
    t.Step(2);
    const std::string file = (std::filesystem::current_path() / name).string();
    EXPECT_TRUE(window->Screenshot(file));
    return window->ReadPixels();
  }

  // Members of a derived class are destroyed before those of its base, so the window closes before
  // the fixture's own members go.
  std::unique_ptr<sv::Window> window;
};

TEST_F(ChainScreenshot, HomeShowsTheTitleAndBothButtons) {
  Open(540, 960);
  EnterHome();
  const auto pixels = Shoot("hub_home.png");
  EXPECT_GT(Count(pixels, 540, {80, 640, 380, 120}, Gold), 500) << "the title";
  // The box holds 320 * 96 = 30720 pixels, so about half of them must be green; the caption covers
  // part of the rest.
  EXPECT_GT(Count(pixels, 540, {110, 412, 320, 96}, Green), 15000) << "the play button";
  EXPECT_GT(Count(pixels, 540, {200, 430, 140, 60}, White), 200) << "its caption";
  EXPECT_GT(Count(pixels, 540, {110, 300, 320, 80}, White), 200) << "the continue caption";
}

TEST_F(ChainScreenshot, TheWinPanelReadsOverTheGame) {
  // Stored before the scene is entered, so that the label has the count when it is first built.
  sv::Prefs::SetInt(ChainProgress::kLevelNumber, 4);
  Open(540, 960);
  EnterStaged(6, sv::Orientation::Portrait);
  ShowWinPanel();
  const auto pixels = Shoot("hub_win_panel.png");
  EXPECT_GT(Count(pixels, 540, {140, 890, 260, 50}, White), 150) << "the level label";
  EXPECT_GT(Count(pixels, 540, {80, 570, 380, 70}, Gold), 400) << "the panel's title";
  EXPECT_GT(Count(pixels, 540, {120, 450, 300, 80}, Green), 15000) << "the next button";
  EXPECT_GT(Count(pixels, 540, {60, 330, 420, 20}, Navy), 4000) << "the window below restart";
}

TEST_F(ChainScreenshot, TheFailPanelFitsALandscapeWindow) {
  Open(960, 540);
  // Matches the screen size to the window before the scene is built. The boxes below rely on it:
  // both are centred on x = 480, the middle of 960.
  sv::Screen::SetSize(960, 540);
  EnterStaged(10, sv::Orientation::Landscape);
  ShowFailPanel();
  const auto pixels = Shoot("hub_fail_panel_landscape.png");
  EXPECT_GT(Count(pixels, 960, {380, 260, 200, 40}, White), 300) << "the retry caption";
  EXPECT_GT(Count(pixels, 960, {400, 488, 160, 40}, White), 150) << "the level label above";
}

}  // namespace
}  // namespace hub::test
