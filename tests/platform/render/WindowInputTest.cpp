/*
 * Feeds made-up SDL events through the window and checks what games then see as input, pause and
 * quit. The helpers put events on SDL's queue, and Frame polls the window before stepping the
 * application, so queued events count for that very frame. SDL measures y from the top and the
 * input system from the bottom, which is why the expected positions are flipped. The window is 200
 * by 100.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

// Events as SDL would deliver them from the desktop, fed through the window's Poll.
class WindowInput : public ::testing::Test {
 protected:
  // SDL copies the event into its queue, so passing the address of a local is fine.
  void Push(SDL_Event event) { SDL_PushEvent(&event); }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    Push(e);
  }
  bool Frame() {
    // Polling must come first, or the step would run without the events just pushed. The result
    // turns false once a quit event has been read.
    const bool open = view.window->Poll();
    view.app.Step();
    return open;
  }

  test::Offscreen view{200, 100};
};

TEST_F(WindowInput, MouseIsPointerZeroFromTheBottomLeft) {
  ASSERT_TRUE(view.window);
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Row 20 from the top of 100 rows is row 100 - 1 - 20 = 79 from the bottom.
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 79, 0));
  Mouse(SDL_MOUSEBUTTONUP, 30, 20);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Mouse copies of touches are not counted twice.
  SDL_Event copy{};
  copy.type = SDL_MOUSEBUTTONDOWN;
  copy.button.button = SDL_BUTTON_LEFT;
  // SDL marks mouse events it makes from touches with this id. The finger events already report
  // the touch, so the copy must not press the button.
  copy.button.which = SDL_TOUCH_MOUSEID;
  Push(copy);
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(WindowInput, FingersAreTouchesNumberedFromOne) {
  ASSERT_TRUE(view.window);
  Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 78, 0.1f, 0.9f);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  // 0.5 * 200 is 100, and (1 - 0.25) * 100 is 75.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 75));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  Frame();
  // The first frame reports the lifted finger and the second lets it go, which frees number 1.
  // Finger 78 stays down as number 2 throughout.
  Frame();
  Finger(SDL_FINGERDOWN, 79, 0.3f, 0.3f);  // takes the lowest free number again
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(60, 70));
}

TEST_F(WindowInput, EscapeAndTheBackKeyAreTheBackKeyAndCloseEndsTheRun) {
  ASSERT_TRUE(view.window);
  Key(SDL_KEYDOWN, SDLK_AC_BACK);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Key(SDL_KEYUP, SDLK_AC_BACK);
  Key(SDL_KEYDOWN, SDLK_a);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(Frame());
}

// Writes down the pause and quit calls in the order they arrive. It holds just a pointer, so the
// list must outlive the calls; the test therefore shuts the application down while its list is
// still in scope.
struct PauseLog : Component {
  static constexpr std::string_view kClassName = "PauseLog";
  explicit PauseLog(std::vector<std::string>* heard) : heard(heard) {}
  void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard->push_back("quit"); }
  std::vector<std::string>* heard;
};

TEST_F(WindowInput, HidingOrLeavingTheWindowPausesOnceAndTheWayOutPausesBeforeQuitting) {
  ASSERT_TRUE(view.window);
  std::vector<std::string> heard;
  view.app.LoadScene("s", [&](Scene&) { GameObject::Create("p")->AddComponent<PauseLog>(&heard); });
  auto window = [&](SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    Push(e);
  };
  // Losing focus and being hidden both ask for a pause, but only one may be heard. The same holds
  // for the two events that bring the window back.
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_HIDDEN);
  Frame();
  window(SDL_WINDOWEVENT_SHOWN);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
  // Shutting down a running application must pause it first, so games that save on pause get their
  // chance before quit.
  view.app.app().Shutdown();
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
}

}  // namespace
}  // namespace sv
