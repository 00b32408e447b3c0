/*
 * Turns each release of the primary button into a numbered PNG file. Update raises the count and
 * starts Capture by name; Capture waits for the end of the frame, copies the screen into the
 * shared texture and writes it out. The name reaches the coroutine through the table that Methods
 * returns.
 */
#include "devscenes/CapScr.h"

#include <filesystem>
#include <system_error>

#include "platform/core/MethodTable.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/TextMesh.h"

namespace devscenes {

void CapScr::Start() {
  suffx = sv::Prefs::GetInt("suffx", 0);
  FitTextureToScreen();
}

// The window may change shape between scenes: the texture follows the screen it reads.
void CapScr::FitTextureToScreen() {
  // Also false on the first call, when there is no texture yet.
  if (t2D && t2D->width() == sv::Screen::width() && t2D->height() == sv::Screen::height()) return;
  t2D = std::make_shared<sv::Texture>(sv::Screen::width(), sv::Screen::height());
}

void CapScr::Update() {
  if (!sv::Input::GetMouseButtonUp(0)) return;
  ++suffx;
  // Stored before the picture is taken, so a failed capture skips a number and the next one does
  // not reuse it.
  sv::Prefs::SetInt("suffx", suffx);
  ScreenshotName = std::to_string(suffx) + "screenshot.png";
  StartCoroutine("Capture");
  if (auto* label = GetComponent<sv::TextMesh>()) label->text = std::to_string(suffx);
}

sv::Routine CapScr::Capture() {
  // Asked for before the wait, while the frame is still to be finished.
  sv::ScreenCapture::RequestFrame();
  co_await sv::WaitForEndOfFrame();
  const std::filesystem::path data = sv::Prefs::DataFolder();
  if (data.empty()) {
    sv::Debug::LogWarning("CapScr: no persistent data folder, " + ScreenshotName + " not written");
    co_return;
  }
  FitTextureToScreen();
  if (!sv::ScreenCapture::ReadScreen(*t2D)) co_return;
  std::error_code error;
  // The error_code overload does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(data / kFolder, error);
  const std::string file = (data / kFolder / ScreenshotName).string();
  if (sv::PngFile::Write(file, t2D->width(), t2D->height(), t2D->pixels()))
    sv::Debug::Log("CapScr: wrote " + file);
}

const sv::MethodTable& CapScr::Methods() const {
  // The string must match the one given to StartCoroutine.
  static const sv::MethodTable table = sv::MethodTable::Of<CapScr>().Add("Capture", &CapScr::Capture);
  return table;
}

}  // namespace devscenes
