#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/time/Routine.h"

namespace sv {

// An asynchronous scene load: progress reaches 0.9 and holds there until activation is
// allowed; the load then happens at the end of that frame. A later load request replaces one
// still pending: the replaced one is done at once without loading, and says so.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool superseded = false;
  bool allowSceneActivation = true;
};

// A routine's wait for an asynchronous load: `co_await WaitForLoad(op);`.
inline Wait WaitForLoad(std::shared_ptr<AsyncOperation> operation) {
  return WaitUntil([operation] { return !operation || operation->isDone; });
}

// The registered scenes by build index and name, and the deferred load.
class SceneManager {
 public:
  static void Register(SceneInfo info);
  static void ClearRegistry();
  static const std::vector<SceneInfo>& Registered();
  static const SceneInfo* Find(int buildIndex);
  static const SceneInfo* Find(std::string_view name);

  // Loads happen at the end of the frame; an unknown scene logs one error and nothing changes.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  static const Scene& GetActiveScene();
  static int sceneCountInBuildSettings();

  // Called by the application at the end of each frame; true when a scene was loaded.
  static bool PerformPendingLoad();
  static void LoadNow(const SceneInfo& info);
};

}  // namespace sv
