#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace sv::test {

// A headless application for tests: an in-memory preference store, a seeded generator, a
// phone-sized screen, a clean log and scene table. Frames advance a fixed 1/60 s.
class TestApp {
 public:
  explicit TestApp(uint32_t seed = 1);
  ~TestApp();

  Application& app() { return *app_; }

  // Registers a scene made by `build` and loads it now (everything wakes).
  void LoadScene(const std::string& name, std::function<void(Scene&)> build, int buildIndex = -1);
  // Loads a registered scene now.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until the condition holds or the time runs out; true when it held.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10);

  void Tap(Vector2 screen);
  void Press(Vector2 screen);
  void Drag(Vector2 screen);
  void Release(Vector2 screen);
  void Swipe(Vector2 from, Vector2 to, float seconds);
  void PressKey(KeyCode key);
  void Back() { PressKey(KeyCode::Escape); }
  bool Call(std::string_view classDotMethod);

  float frameTime = 1.0f / 60.0f;

 private:
  std::unique_ptr<Application> app_;
};

}  // namespace sv::test
