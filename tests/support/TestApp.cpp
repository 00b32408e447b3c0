/*
 * Drives an Application frame by frame for tests. The constructor resets the static platform
 * state, scenes are then registered and loaded at once, and input helpers queue an event and run
 * frames so that the app handles it. Everything that advances time goes through Step, which uses
 * `frameTime`.
 */
#include "tests/support/TestApp.h"

#include "platform/core/SceneTools.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace sv::test {

TestApp::TestApp(uint32_t seed) {
  Prefs::Use(nullptr);
  Debug::ClearLines();
  SceneManager::ClearRegistry();
  Random::InitState(static_cast<int>(seed));
  Screen::SetSize(540, 960);
  app_ = std::make_unique<Application>();
  Time::SetTimeScale(1);
}

TestApp::~TestApp() {
  // The application goes first, while the scene table it ran with is still filled.
  app_.reset();
  SceneManager::ClearRegistry();
}

void TestApp::LoadScene(const std::string& name, std::function<void(Scene&)> build,
                        int buildIndex) {
  SceneManager::Register({buildIndex, name, std::move(build)});
  LoadScene(std::string_view(name));
}

bool TestApp::LoadScene(int buildIndex) {
  const SceneInfo* info = SceneManager::Find(buildIndex);
  if (info) SceneManager::LoadNow(*info);
  return info != nullptr;
}

bool TestApp::LoadScene(std::string_view name) {
  const SceneInfo* info = SceneManager::Find(name);
  if (info) SceneManager::LoadNow(*info);
  return info != nullptr;
}

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) app_->Frame(frameTime);
}

void TestApp::StepSeconds(float seconds) {
  // Rounds to the nearest frame but runs at least one: 0.01 s is 0.6 frames and gives 1.
  Step(std::max(1, static_cast<int>(seconds / frameTime + 0.5f)));
}

bool TestApp::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (float t = 0; t < maxSeconds; t += frameTime) {
    if (condition()) return true;
    Step();
  }
  // The last Step may have made the condition true, so it is checked once more.
  return condition();
}

void TestApp::Tap(Vector2 screen) {
  Press(screen);
  // The pointer stays down for three frames in all, one from Press and two here, before the
  // release frame.
  Step(2);
  Release(screen);
}

void TestApp::Press(Vector2 screen) {
  Input::PointerDown(0, screen);
  Step();
}

void TestApp::Drag(Vector2 screen) {
  Input::PointerMove(0, screen);
  Step();
}

void TestApp::Release(Vector2 screen) {
  Input::PointerUp(0, screen);
  Step();
}

void TestApp::Swipe(Vector2 from, Vector2 to, float seconds) {
  Press(from);
  // Rounds down, with at least one move: 0.11 s gives 6 moves, so 8 frames with press and release.
  // The last move lands exactly on `to`.
  const int moves = std::max(1, static_cast<int>(seconds / frameTime));
  for (int i = 1; i <= moves; ++i) Drag(Vector2::Lerp(from, to, float(i) / moves));
  Release(to);
}

void TestApp::PressKey(KeyCode key) {
  Input::KeyDown(key);
  // Down and up fall in separate frames, so a frame runs with the key held.
  Step();
  Input::KeyUp(key);
  Step();
}

bool TestApp::Call(std::string_view classDotMethod) { return SceneTools::Call(classDotMethod); }

}  // namespace sv::test
