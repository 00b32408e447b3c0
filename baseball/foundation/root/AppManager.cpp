#include "baseball/foundation/root/AppManager.h"

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/tables/TableError.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/log/RunStatus.h"

namespace baseball {
namespace {

AppManager::GameManagerFactory& Factory() {
  static AppManager::GameManagerFactory factory;
  return factory;
}

// Marks item `id` owned; a list saved shorter than the shop (an old or edited save) grows.
void Own(std::vector<bool>& owned, size_t id) {
  if (owned.size() <= id) owned.resize(id + 1);
  owned[id] = true;
}

}  // namespace

void AppManager::SetGameManagerFactory(GameManagerFactory factory) {
  Factory() = std::move(factory);
}

void AppManager::Awake() {
  if (instance && instance.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  sv::Object::DontDestroyOnLoad(gameObject());
  instance = this;
  GameHost::SetLocator([]() -> GameHost* { return instance.get(); });
  Init();
  if (!StorageManager->IsLoaded()) HoldOnLoadingScreen();
}

// Every baseball scene but "loading" reads the tables: none of its other objects wakes, and
// "loading" shows what did not load. The run ends with the data fault's exit code.
void AppManager::HoldOnLoadingScreen() {
  sv::RunStatus::Raise(sv::RunStatus::kDataFault);
  const sv::Scene& scene = sv::SceneManager::GetActiveScene();
  if (scene.name() == kLoadingScene) return;
  for (sv::GameObject* root : scene.GetRootGameObjects()) {
    if (root != gameObject()) root->SetActive(false);
  }
  sv::SceneManager::LoadScene(std::string_view(kLoadingScene));
}

void AppManager::Init() {
  if (Factory()) GameManger = Factory()();
  StorageManager = std::make_unique<::baseball::StorageManager>();
  StorageManager->LoadPlayerData();
  ::baseball::StorageManager::SetCurrent(StorageManager.get());
  BackKeyManager::Init();
  StoreManager = std::make_unique<::baseball::StoreManager>();
  ::baseball::StoreManager::SetCurrent(StoreManager.get());
}

void AppManager::Start() {
  if (instance.get() != this) return;
  MyTeamData& career = *StoreManager->myTeamData;
  if (!career.isFirst) {
    if (StorageManager->IsLoaded()) {
      TryInitFirst();
    } else {
      // Without tables no first team can be drawn; the career stays new for a later start.
      sv::Debug::LogError("AppManager: the data tables did not load; the new career waits");
    }
  }
  if (career.levelDataAndDailyTask.levelNum > 2) {
    career.unlockBatterChallenge = true;
    StoreManager->Save();
  }
  if (career.coachLevel <= 1) {
    career.coachLevel = 2;
    StoreManager->Save();
  }
}

void AppManager::Update() {
  if (BackKeyManager* backKey = BackKeyManager::Instance()) backKey->CheckBackKey();
}

// A lookup beyond what the tables hold fails as a TableError; it ends the set-up, not the game.
void AppManager::TryInitFirst() {
  try {
    InitFirst();
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("AppManager: the first team cannot be drawn (") +
                        error.what() + "); the new career waits");
  }
}

void AppManager::InitFirst() {
  MyTeamData& career = *StoreManager->myTeamData;
  // Drawn first, so that a failed draw leaves the career untouched.
  auto roster = std::make_shared<RosterData>(StorageManager->GetInitRoster());
  const int64_t serverTime = Platform::GetServerTime();
  career.firstTime = serverTime == -1 ? Clock::LocalTicks() : serverTime;
  career.isFirst = true;
  career.rosterData = roster;
  career.draftTypeData.SetThreeDay(Clock::LocalTicks() + 3 * GlobeData::dayTime);
  if (QualityManager::CurrentQuality() == Quality::Worst) {
    career.tutorialsData.firstStatsMain = true;
  }
  career.gem = 0;
  career.money = 0;
  Own(career.uniformItem, 1);
  Own(career.batItem, 1);
  StoreManager->Save();
}

}  // namespace baseball
