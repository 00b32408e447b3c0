/*
 * Opens the surface a run draws on and wraps it as a Frontend that forwards its calls to the
 * window. RegisterWindowFrontend puts Make into the factory slot; Make chooses between window and
 * offscreen from the options and the environment, and tries offscreen when a real window fails.
 */
#include "app/WindowFrontend.h"

#include <cstdlib>
#include <string_view>

#include "app/Frontend.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/render/Window.h"

namespace slugvane {
namespace {

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

class WindowFrontend : public Frontend {
 public:
  explicit WindowFrontend(std::unique_ptr<sv::Window> window) : window_(std::move(window)) {}
  bool Poll() override { return window_->Poll(); }
  void Present() override { window_->Present(); }
  void SetDrawing(bool on) override { window_->SetDrawing(on); }
  bool Screenshot(const std::string& file) override { return window_->Screenshot(file); }
  bool realTime() const override { return !window_->offscreen(); }

 private:
  std::unique_ptr<sv::Window> window_;
};

// Headless runs draw only for a screenshot, and then offscreen, as do runs with no display.
std::unique_ptr<Frontend> Make(const Options& options, std::string& error) {
  // The error text stays untouched here, which the runner reads as a run that wants no frontend.
  if (options.headless && !options.screenshot) return nullptr;
  sv::Window::Settings settings;
  settings.width = sv::Screen::width();
  settings.height = sv::Screen::height();
  // Width is 0 unless --size was given, as parsing fills both sides or ends the run.
  settings.followSceneShape = options.width == 0;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  settings.offscreen = options.headless || options.screenshot ||
                       !(Set("DISPLAY") || Set("WAYLAND_DISPLAY")) ||
                       (driver && std::string_view(driver) == "offscreen");
  auto window = sv::Window::Open(settings, error);
  if (!window && !settings.offscreen) {
    sv::Debug::LogWarning("no window (" + error + "); drawing offscreen");
    settings.offscreen = true;
    // Cleared so that a second failure reports its own reason, not the first one's.
    error.clear();
    window = sv::Window::Open(settings, error);
  }
  if (!window) {
    error = "nothing to draw on, neither a display nor offscreen OpenGL: " + error;
    return nullptr;
  }
  return std::make_unique<WindowFrontend>(std::move(window));
}

}  // namespace

void RegisterWindowFrontend() { Frontend::SetFactory(Make); }

}  // namespace slugvane
