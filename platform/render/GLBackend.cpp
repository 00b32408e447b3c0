/*
 * Draws a whole frame into an offscreen target, then copies it to the window or reads it back on
 * request. DrawFrame runs the cameras through the scene renderer and lays the recorded screen
 * commands on top; Present and ReadPixels use what it left in frame_. Both renderers are built on
 * the backend's shared caches and counters, so those members must stay declared before them.
 * Constructing the backend makes it current and turns on recording of screen commands, and
 * destroying it undoes both.
 */
#include "platform/render/GLBackend.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenDraw.h"
#include "platform/render/TextRaster.h"

namespace sv {
namespace {
constexpr long kSweepFrames = 120;  // how often GPU copies of vanished assets are freed
}

GLBackend::GLBackend() : scene_(textures_, meshes_, stats_), screen_(textures_, stats_) {
  frame_.Resize(Screen::width(), Screen::height());
  RenderBackend::SetCurrent(this);
  ScreenDraw::SetRecording(true);
}

GLBackend::~GLBackend() {
  // Another backend may have become current since, and it must keep its place.
  if (RenderBackend::Current() == this) RenderBackend::SetCurrent(nullptr);
  RenderBackend::SetStandby(nullptr);
  ScreenDraw::SetRecording(false);
  TextRaster::Clear();
}

void GLBackend::DrawFrame(RenderSystem& scene) {
  // Emptied in place, as the renderers were given this same object; the counts cover one frame.
  stats_ = {};
  frame_.Resize(Screen::width(), Screen::height());
  frame_.Bind();
  glViewport(0, 0, frame_.width(), frame_.height());
  glClearColor(0, 0, 0, 1);
  // Clears the full frame, so parts that no camera's rect covers show black.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::vector<Camera*> cameras = Camera::allCameras();
  // Pictures for render textures are ready before any camera of the screen shows them.
  std::stable_partition(cameras.begin(), cameras.end(),
                        [](const Camera* c) { return c->targetTexture != nullptr; });
  for (Camera* camera : cameras) {
    GLTarget& target = camera->targetTexture ? textures_.Target(camera->targetTexture) : frame_;
    scene_.DrawCamera(*camera, scene, target);
  }
  // The last camera may have drawn into a render texture, so the frame is bound again before the
  // screen commands.
  frame_.Bind();
  screen_.Draw(ScreenDraw::Sorted(), frame_.width(), frame_.height());
  TextRaster::Trim();
  // Runs at frames 120, 240 and so on, after drawing, when no cached copy is in use by a draw.
  if (++frames_ % kSweepFrames == 0) {
    textures_.Sweep();
    meshes_.Sweep();
  }
}

void GLBackend::Present(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Scales with linear filtering when the window and the frame differ in size.
  glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, width, height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<Color32> GLBackend::ReadPixels() {
  std::vector<Color32> pixels(static_cast<size_t>(frame_.width()) * frame_.height());
  frame_.Bind();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // OpenGL returns the bottom row first, so index 0 is the bottom-left pixel.
  glReadPixels(0, 0, frame_.width(), frame_.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace sv
