/*
 * Keeps a table of scenes and at most one pending load. A load request looks the scene up and
 * stores a copy of its info beside a shared operation, without touching the world.
 * PerformPendingLoad later checks that activation is allowed and passes the info to LoadNow, which
 * swaps the scenes. The caller follows all this through the operation's fields.
 */
#include "platform/core/SceneManager.h"

#include <optional>

#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace sv {
namespace {

struct LoadRequest {
  // A copy, since Register may erase or move the table's entries while the load waits.
  SceneInfo info;
  std::shared_ptr<AsyncOperation> operation;
};

std::vector<SceneInfo>& Registry() {
  static std::vector<SceneInfo> scenes;
  return scenes;
}

std::optional<LoadRequest>& Pending() {
  static std::optional<LoadRequest> pending;
  return pending;
}

template <class Key>
std::shared_ptr<AsyncOperation> Request(const Key& key, const std::string& shown) {
  const SceneInfo* info = SceneManager::Find(key);
  if (!info) {
    Debug::LogError("Scene '" + shown +
                    "' couldn't be loaded because it has not been added to the scene table");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  if (auto& pending = Pending()) {
    Debug::Log("The load of scene '" + pending->info.name + "' is replaced by '" + info->name +
               "'");
    // Marking the old operation done lets a routine waiting on it resume; superseded tells it that
    // its scene was not loaded.
    pending->operation->superseded = true;
    pending->operation->isDone = true;
  }
  Pending() = LoadRequest{*info, operation};
  return operation;
}

}  // namespace

void SceneManager::Register(SceneInfo info) {
  auto& scenes = Registry();
  // A new entry displaces those with its name or its build index. An index of -1 is not compared,
  // so several scenes without one can coexist.
  std::erase_if(scenes, [&](const SceneInfo& s) {
    return (info.buildIndex >= 0 && s.buildIndex == info.buildIndex) || s.name == info.name;
  });
  scenes.push_back(std::move(info));
}

void SceneManager::ClearRegistry() {
  Registry().clear();
  Pending().reset();
}

const std::vector<SceneInfo>& SceneManager::Registered() { return Registry(); }

const SceneInfo* SceneManager::Find(int buildIndex) {
  for (const auto& s : Registry()) {
    // Scenes without a build index hold -1, so a search for -1 must match nothing rather than the
    // first of them.
    if (buildIndex >= 0 && s.buildIndex == buildIndex) return &s;
  }
  return nullptr;
}

const SceneInfo* SceneManager::Find(std::string_view name) {
  for (const auto& s : Registry()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void SceneManager::LoadScene(int buildIndex) { Request(buildIndex, std::to_string(buildIndex)); }
void SceneManager::LoadScene(std::string_view name) { Request(name, std::string(name)); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return Request(buildIndex, std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  return Request(name, std::string(name));
}

const Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }

int SceneManager::sceneCountInBuildSettings() {
  int count = 0;
  for (const auto& s : Registry()) count += s.buildIndex >= 0;
  return count;
}

bool SceneManager::PerformPendingLoad() {
  auto& pending = Pending();
  if (!pending) return false;
  AsyncOperation& op = *pending->operation;
  // Set before the check, so a held load shows 0.9. It stays pending and is tried again on the
  // next call.
  op.progress = 0.9f;
  if (!op.allowSceneActivation) return false;
  // The slot is emptied before loading, so a load requested while the new scene is being built
  // becomes a fresh request instead of superseding this one.
  LoadRequest request = std::move(*pending);
  pending.reset();
  LoadNow(request.info);
  request.operation->progress = 1;
  request.operation->isDone = true;
  return true;
}

void SceneManager::LoadNow(const SceneInfo& info) {
  Application* app = Application::Current();
  World& world = World::Get();
  // The order matters: the unloading notice goes out while the old scene still exists, and
  // settings are restored before the builder runs, so the restore can't overwrite what the builder
  // sets.
  if (app) app->NotifySceneUnloading();
  world.UnloadActiveScene();
  if (app) app->RestoreSettings();
  world.BuildActiveScene(info);
  if (app) app->NotifySceneLoaded();
  // A crash or a kill later loses nothing played before the scene changed.
  Prefs::Checkpoint();
}

}  // namespace sv
