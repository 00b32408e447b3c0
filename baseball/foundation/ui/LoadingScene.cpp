/*
 * Shows a tip, waits a short delay and starts the load of the next scene. Start checks the tables
 * and picks the tip; Update then counts the delay, starts the Loading coroutine and steps the
 * dots. `loaded` lets the coroutine start only once, and Start sets it too when the tables are
 * broken, which keeps such a screen from loading anything.
 */
#include "baseball/foundation/ui/LoadingScene.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace baseball {
namespace {

constexpr float kLoadDelay = 0.1f;  // real seconds before the load starts
constexpr float kDotStep = 0.5f;

}  // namespace

const char* LoadingScene::SceneName(int nextScene) {
  switch (nextScene) {
    case 0: return "menu";
    case 1: return "main";
    case 2: return "main1";
    default: return "";
  }
}

void LoadingScene::Start() {
  Platform::HideFeatureView();
  broken = ShowBrokenTables();
  loaded = broken;
  if (broken) return;
  timeStart = sv::Time::realtimeSinceStartup();
  // One index serves both lists, so `tipsTitile` needs an entry for each one in `tipsStr`.
  const int tip = sv::Random::Range(0, static_cast<int>(GlobeData::tipsStr.size()));
  if (labelTitle) labelTitle->SetText(std::string(GlobeData::tipsTitile[tip]));
  if (labelTips) labelTips->SetText(std::string(GlobeData::tipsStr[tip]));
}

// The message in place of the tip and the dots, when the tables did not load.
bool LoadingScene::ShowBrokenTables() {
  const AppManager* app = AppManager::instance.get();
  // Without an app or storage object there is no error to show, so the screen counts as sound and
  // the load goes ahead.
  if (!app || !app->StorageManager || app->StorageManager->IsLoaded()) return false;
  if (labelTitle) labelTitle->SetText(kBrokenTitle);
  if (labelTips) labelTips->SetText(app->StorageManager->LoadError());
  if (labelLoading) labelLoading->gameObject()->SetActive(false);
  for (const auto& dot : point) {
    if (dot) dot->SetActive(false);
  }
  return true;
}

void LoadingScene::OnEnable() { timeStart = sv::Time::realtimeSinceStartup(); }

void LoadingScene::Update() {
  sv::Time::SetTimeScale(1);
  // The delay is measured in real time, so it does not depend on the time scale.
  if (sv::Time::realtimeSinceStartup() - timeStart > kLoadDelay && !loaded) {
    loaded = true;
    StartCoroutine(Loading());
  }
  fTime += sv::Time::deltaTime();
  // With broken tables this return keeps the dots that ShowBrokenTables has hidden from coming
  // back.
  if (fTime <= kDotStep || broken) return;
  for (int k = 0; k < static_cast<int>(point.size()); ++k) {
    // `num` runs 0, 1, 2, -1 and round again, which shows one dot, two, three and then none.
    if (point[k]) point[k]->SetActive(num >= k);
  }
  fTime = 0;
  num = num == 2 ? -1 : num + 1;
}

sv::Routine LoadingScene::Loading() {
  co_await sv::WaitForEndOfFrame();
  const std::string scene = SceneName(GlobeData::nextScene);
  if (!scene.empty()) async = sv::SceneManager::LoadSceneAsync(scene);
  // Runs whether or not a load was started, so back-key entries of the old scene do not outlive
  // it.
  if (BackKeyManager* backKey = BackKeyManager::Instance()) backKey->PopAllFromStack();
}

const sv::MethodTable& LoadingScene::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<LoadingScene>().Add("Loading", &LoadingScene::Loading);
  return table;
}

}  // namespace baseball
