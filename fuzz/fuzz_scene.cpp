// The games on a fuzzed preference store: the input's first byte picks a scene of the game's
// scene table, the rest is the store's file. The scene is loaded on that store and plays half a
// second of frames, with the store written at the end: whatever the store holds, no scene
// crashes and no sanitizer fires in the code that reads the stored keys.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/SceneTable.h"
#include "fuzz/StoreFolder.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/prefs/FilePrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

constexpr int kFrames = 30;

const std::vector<sv::SceneInfo>& Scenes() {
  static const std::vector<sv::SceneInfo> scenes = [] {
    slugvane::RegisterScenes();
    return sv::SceneManager::Registered();
  }();
  return scenes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::Debug::SetLevel("off");
  Scenes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto dir = StoreFolder("scene", reinterpret_cast<const char*>(data) + 1, size - 1);
  const sv::SceneInfo& scene = Scenes()[data[0] % Scenes().size()];
  sv::Prefs::Use(std::make_unique<sv::FilePrefStore>(dir));
  sv::Random::InitState(1);
  const bool landscape = scene.orientation == sv::Orientation::Landscape;
  sv::Screen::SetSize(landscape ? 960 : 540, landscape ? 540 : 960);
  {
    sv::Application app;
    sv::SceneManager::LoadNow(scene);
    for (int frame = 0; frame < kFrames && !app.quitRequested(); ++frame) app.Frame(1.0f / 60);
    app.Shutdown();
  }
  sv::Prefs::Use(nullptr);
  sv::Debug::ClearLines();
  return 0;
}
