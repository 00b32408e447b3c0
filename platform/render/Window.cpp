/*
 * Opens an SDL window with an OpenGL context and ties it to the game's screen size, input, pausing
 * and drawing. Open() builds the parts in order and returns null with a message when a step fails.
 * Poll() fits the window to the active scene, turns SDL events into Input calls and refreshes the
 * screen size. SetDrawing() settles whether the backend is the current one, and Present() puts the
 * drawn frame on the window. Pointer 0 is the mouse; fingers get ids from 1.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/GLBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenDraw.h"
#include "platform/render/WindowDisplay.h"

namespace sv {
namespace {

constexpr int kPortrait[2] = {540, 960};
constexpr int kLandscape[2] = {960, 540};

KeyCode KeyFromSdl(SDL_Keycode key) {
  // SDL's letter codes are consecutive, so the distance from the first one carries over: SDLK_c
  // becomes A + 2. This needs KeyCode to keep its letters, digits and F keys in the same unbroken
  // order.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F5) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this key and acts as Escape.
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// SDL_GetError() tells of the latest failure, so call this before any other SDL call, clean-up
// included.
std::string Failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

Window::Window(const Settings& settings) : settings_(settings) {}

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
  // SDL reads the hint when video starts, so it has to be set first; the override priority also
  // wins over an environment variable.
  if (settings.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = Failure("cannot start SDL video");
    return nullptr;
  }
  // From here on the destructor does the clean-up, so each early return below releases what has
  // been made by then.
  std::unique_ptr<Window> window(new Window(settings));
  // SDL applies these attributes to windows and contexts made later, so they come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!window->window_) {
    error = Failure(settings.offscreen ? "cannot make an offscreen surface" : "cannot open a window");
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = Failure("cannot make an OpenGL 3.3 core context");
    return nullptr;
  }
  // epoxy gives ten times the major version plus the minor, so 3.3 reads as 33. It asks the
  // current context, which SDL_GL_CreateContext has just set.
  if (epoxy_gl_version() < 33) {
    error = "OpenGL " + std::to_string(epoxy_gl_version()) + " is below the 3.3 the game needs";
    return nullptr;
  }
  // Vsync paces a visible window; offscreen frames go as fast as they are drawn.
  SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
  window->UpdateScreenSize();
  window->backend_ = std::make_unique<GLBackend>();
  window->display_ = std::make_unique<WindowDisplay>(window->window_);
  // Mesa keeps process-wide state in the GL driver that unloading would orphan (and the next
  // window would load it all again), so once a window has opened, SDL's video and the driver
  // stay loaded until the process ends.
  static const bool driverKept = SDL_GL_LoadLibrary(nullptr) == 0;
  // The static runs its load once in the process, for the first window to get this far; later
  // windows take over the same answer.
  window->keepVideo_ = driverKept;
  return window;
}

Window::~Window() {
  // The display and the backend go first, while the window and context they were made with still
  // exist; the context then goes before its window.
  display_.reset();
  backend_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (!keepVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A hidden, minimised or unfocused window pauses the game's components until it comes back.
void Window::HandleWindowEvent(uint8_t what) {
  Application* app = Application::Current();
  switch (what) {
    case SDL_WINDOWEVENT_CLOSE:
      open_ = false;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (app) app->SetPaused(true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (app) app->SetPaused(false);
      break;
    default:
      break;
  }
}

bool Window::Poll() {
  FollowScene();
  // A scene with nothing of the drawing room in it is still drawn (its UI, its clear).
  RenderSystem::Get();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  // The events may have included a resize, so the size is taken again before the frame uses it.
  UpdateScreenSize();
  return open_;
}

void Window::Handle(const SDL_Event& event) {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  // SDL gives the mouse in window units while Screen counts drawable pixels, and the two differ on
  // high-DPI displays: a window 540 wide with 1080 pixels gives sx = 2.
  const float sx = static_cast<float>(Screen::width()) / windowW;
  const float sy = static_cast<float>(Screen::height()) / windowH;
  auto mouse = [&](int x, int y) {
    // SDL counts y from the top, Input from the bottom: on a screen 960 high with sy = 1, y 0
    // becomes 959 and y 959 becomes 0.
    return Vector2(x * sx, Screen::height() - 1 - y * sy);
  };
  auto finger = [&](const SDL_TouchFingerEvent& f) {
    // Finger positions come as fractions of the window, so they are multiplied by the screen size
    // without sx and sy.
    return Vector2(f.x * Screen::width(), (1.0f - f.y) * Screen::height());
  };
  switch (event.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; their mouse copies would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Vector2 at = mouse(event.button.x, event.button.y);
        down ? Input::PointerDown(0, at) : Input::PointerUp(0, at);
      } else {
        Input::MouseButton(event.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        Input::PointerMove(0, mouse(event.motion.x, event.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
      Input::PointerDown(FingerPointer(event.tfinger.fingerId, true), finger(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      // Only a press makes an id. Moves and releases of a finger not in the map get 0, which is
      // the mouse's pointer, and are skipped.
      if (int id = FingerPointer(event.tfinger.fingerId, false)) {
        Input::PointerMove(id, finger(event.tfinger));
      }
      break;
    case SDL_FINGERUP:
      if (int id = FingerPointer(event.tfinger.fingerId, false)) {
        Input::PointerUp(id, finger(event.tfinger));
        // Frees the id for the next touch; it has to follow the lookup above.
        fingers_.erase(event.tfinger.fingerId);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const KeyCode key = KeyFromSdl(event.key.keysym.sym);
      // A held key sends further SDL_KEYDOWN events marked as repeats; only the first press
      // counts.
      if (key == KeyCode::None || event.key.repeat) break;
      event.type == SDL_KEYDOWN ? Input::KeyDown(key) : Input::KeyUp(key);
      break;
    }
    default:
      break;
  }
}

int Window::FingerPointer(long long finger, bool make) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!make) return 0;
  // The lowest free pointer id from 1, as a device numbers its touches.
  int id = 1;
  // Counts up until no finger holds the id: with 1 and 3 in use, 1 is taken, so 2 is tried and
  // kept.
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [f, used] : fingers_) taken = taken || used == id;
    if (taken) ++id;
  }
  fingers_[finger] = id;
  return id;
}

void Window::FollowScene() {
  // A full-screen display keeps the mode it was given.
  if (!settings_.followSceneShape || Screen::fullScreen() || !Application::Current()) return;
  const Scene& active = SceneManager::GetActiveScene();
  const int index = active.buildIndex();
  // The shape is set once for each change of scene, so a size the player drags the window to lasts
  // until the next one.
  if (index == sceneIndex_) return;
  sceneIndex_ = index;
  const SceneInfo* info = SceneManager::Find(active.name());
  // The index is already remembered, so a scene without an entry is looked up once and leaves the
  // window's shape alone.
  if (!info) return;
  const int* shape = info->orientation == Orientation::Landscape ? kLandscape : kPortrait;
  Resize(shape[0], shape[1]);
}

void Window::UpdateScreenSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // An empty drawable is ignored and the last size stays, which keeps the pointer scaling in
  // Handle() above zero.
  if (w > 0 && h > 0) Screen::SetSize(w, h);
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  UpdateScreenSize();
}

void Window::SetDrawing(bool on) {
  drawing_ = on;
  RenderBackend::SetStandby(on ? nullptr : backend_.get());
  // With drawing off, a pending request still makes the backend current, so that a single frame
  // can be drawn and read.
  const bool draws = on || RenderBackend::requested();
  // Leaves early when nothing changes, because SetRecording() empties the command list even if the
  // switch already stood that way.
  if ((RenderBackend::Current() == backend_.get()) == draws) return;
  RenderBackend::SetCurrent(draws ? backend_.get() : nullptr);
  ScreenDraw::SetRecording(draws);
}

void Window::Present() {
  // A frame drawn only because it was requested is not shown, since drawing_ is still false.
  if (!drawing_) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  backend_->Present(w, h);
  SDL_GL_SwapWindow(window_);
}

std::vector<Color32> Window::ReadPixels() { return backend_->ReadPixels(); }

Color32 Window::ReadPixel(int x, int y) {
  // Reads back the whole frame for one pixel; to look at many, take ReadPixels() once.
  const std::vector<Color32> pixels = ReadPixels();
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
  return pixels[static_cast<size_t>(y) * width() + x];
}

// The size of the backend's frame, which matches the pixels read back, not the window's own size.
int Window::width() const { return backend_->width(); }
int Window::height() const { return backend_->height(); }

bool Window::Screenshot(const std::string& file) {
  return PngFile::Write(file, width(), height(), ReadPixels());
}

}  // namespace sv
