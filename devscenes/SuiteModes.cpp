#include "devscenes/SuiteModes.h"

#include <algorithm>
#include <array>
#include <string>

#include "basketball/suite/CourtHud.h"
#include "basketball/suite/CourtScenes.h"
#include "basketball/suite/GlobalData.h"
#include "basketball/suite/SuiteGlobal.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace devscenes {
namespace {

struct Mode {
  const char* caption;
  const char* method;
};

constexpr std::array<Mode, 6> kModes{{{"CHALLENGE", "PlayChallenge"},
                                      {"ARCADE", "PlayArcade"},
                                      {"TIME ATTACK", "PlayTimeAttack"},
                                      {"NOT MISS", "PlayNotMiss"},
                                      {"FREE THROW", "PlayFreeThrow"},
                                      {"THREE POINT", "PlayThreePoint"}}};

void Build(sv::Scene&) {
  const suite::GlobalData& data = suite::SuiteGlobal::Ensure();
  hub::CasualStage::View({0, 2, -6}, {0, 1.5f, 0}, 60, {0.16f, 0.18f, 0.26f});
  sv::Transform& canvas = hub::CasualStage::Canvas();
  auto& modes = *canvas.gameObject()->AddComponent<SuiteModes>();
  hub::CasualStage::Hint("Title", canvas, "BASKETBALL SUITE", {500, 70}, {0, 400}, 44);
  for (size_t i = 0; i < kModes.size(); ++i) {
    const int best = data.GetSingleRecord(static_cast<suite::SingleType>(i));
    const std::string caption = std::string(kModes[i].caption) + "   best " + std::to_string(best);
    hub::CanvasKit::MakeButton(kModes[i].method, canvas, caption, {0.9f, 0.45f, 0.1f}, {420, 80},
                               {0, 280 - 100.0f * static_cast<float>(i)}, modes, kModes[i].method);
  }
  modes.records = &hub::CasualStage::Hint("Records", canvas, "", {500, 120}, {0, -360}, 26);
}

}  // namespace

void SuiteModes::Start() {
  const suite::GlobalData* data = suite::GlobalData::share.get();
  if (!records || !data) return;
  const std::string text = "Coins " + std::to_string(data->GetUserMoney(suite::MoneyType::Coin)) +
                     "   Cash " + std::to_string(data->GetUserMoney(suite::MoneyType::Cash));
  records->SetText(text);
}

void SuiteModes::Play(suite::SingleType type) {
  suite::GlobalData* data = suite::GlobalData::share.get();
  if (!data) return;
  data->_playModel = suite::ControllerMode::Single;
  data->_singleType = type;
  suite::CourtHud::menuScene = kScene;
  // The three-point mode shares the fifth court.
  const int court = std::clamp(static_cast<int>(type), 0, suite::CourtScenes::kCourts - 1) + 1;
  sv::SceneManager::LoadScene(suite::CourtScenes::Name(court));
}

void SuiteModes::Register() { sv::SceneManager::Register({-1, kScene, &Build}); }

const sv::MethodTable& SuiteModes::Methods() const {
  using M = SuiteModes;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("PlayChallenge", &M::PlayChallenge)
                                           .Add("PlayArcade", &M::PlayArcade)
                                           .Add("PlayTimeAttack", &M::PlayTimeAttack)
                                           .Add("PlayNotMiss", &M::PlayNotMiss)
                                           .Add("PlayFreeThrow", &M::PlayFreeThrow)
                                           .Add("PlayThreePoint", &M::PlayThreePoint);
  return table;
}

}  // namespace devscenes
