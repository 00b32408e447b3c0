#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color32.h"

struct SDL_Window;
union SDL_Event;

namespace sv {

class GLBackend;
class WindowDisplay;

// The game's window (or an offscreen GL surface of the same pixels, SDL's "offscreen" video
// driver on Mesa) with an OpenGL 3.3 core context and the GL backend drawing into it. Poll feeds
// mouse, finger and key events to Input (y from the bottom; fingers are pointers 1, 2, ...;
// Escape and the Android back key are KeyCode::Escape) and keeps Screen at the drawable size.
// One window at a time.
class Window {
 public:
  struct Settings {
    std::string title = "Slugvane";
    int width = 540;
    int height = 960;
    bool offscreen = false;
    // Resize to each active scene's orientation (540x960 portrait, 960x540 landscape).
    bool followSceneShape = true;
  };

  // Null with `error` set when neither the window nor the GL context can be made.
  static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; false once the window was closed.
  bool Poll();
  // Shows the frame the drawing system drew this frame.
  void Present();
  // Whether frames are drawn at all: a run that only takes pictures now and then need not draw
  // the frames between them. Off, the window stands by for a frame the game asks for
  // (RenderBackend::Request).
  void SetDrawing(bool on);
  bool Screenshot(const std::string& file);
  bool offscreen() const { return settings_.offscreen; }

  // The last frame drawn, rows from the bottom up, and one pixel of it (x, y from the
  // bottom-left).
  std::vector<Color32> ReadPixels();
  Color32 ReadPixel(int x, int y);
  int width() const;
  int height() const;
  void Resize(int width, int height);

 private:
  explicit Window(const Settings& settings);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(uint8_t what);
  void FollowScene();
  void UpdateScreenSize();
  int FingerPointer(long long finger, bool make);

  Settings settings_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GLBackend> backend_;
  std::unique_ptr<WindowDisplay> display_;
  std::map<long long, int> fingers_;
  int sceneIndex_ = -2;
  bool open_ = true;
  bool drawing_ = true;
  bool keepVideo_ = false;
};

}  // namespace sv
