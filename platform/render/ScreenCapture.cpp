/*
 * Copies the backend's drawn frame into a texture the caller has already made, once it has checked
 * that a backend is current and that the two sizes agree.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/log/Debug.h"
#include "platform/render/RenderBackend.h"

namespace sv {

void ScreenCapture::RequestFrame() { RenderBackend::Request(); }

bool ScreenCapture::ReadScreen(Texture& into) {
  RenderBackend* backend = RenderBackend::Current();
  if (!backend) {
    Debug::LogWarning("ScreenCapture: nothing is drawn, no picture to read");
    return false;
  }
  if (backend->width() != into.width() || backend->height() != into.height()) {
    Debug::LogWarning("ScreenCapture: the texture is " + std::to_string(into.width()) + "x" +
                      std::to_string(into.height()) + ", the frame " +
                      std::to_string(backend->width()) + "x" + std::to_string(backend->height()));
    return false;
  }
  into.SetPixels(backend->ReadPixels());
  // SetPixels replaces the memory copy only; Apply raises the version, which is what gets the new
  // picture uploaded.
  into.Apply();
  return true;
}

}  // namespace sv
