#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"

namespace devscenes {

// Takes a picture of the screen on every release of the primary button: the count, kept under
// "suffx", names the file ("1screenshot.png", "2screenshot.png", ...) in the screenshots folder of
// the persistent data folder, and the object's text shows it.
class CapScr : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CapScr";
  static constexpr const char* kFolder = "screenshots";
  int suffx = 0;
  std::shared_ptr<sv::Texture> t2D;
  std::string ScreenshotName = "screenshot.png";

  void Start() override;
  void Update() override;
  // Once this frame is drawn, reads it into t2D and writes it as ScreenshotName.
  sv::Routine Capture();
  const sv::MethodTable& Methods() const override;

 private:
  void FitTextureToScreen();
};

}  // namespace devscenes
