/*
 * Opens the bracket, fills its boxes from the running championship and decides what follows.
 * OnEnable asks the core whether the user is promoted. If so, the return button is hidden and
 * MatchOver loads the next match after a delay. If not, Outcome picks the closing words and pays
 * whatever is due, and the player leaves through ReturnBtonCallback, which drops the championship.
 */
#include "basketball/suite/screens/CSMathLayer.h"

#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/CSMathPanel.h"
#include "basketball/suite/screens/ConfirmDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace suite {
namespace {

const sv::Vector3 kDialogAt{0, -205, 0};

template <size_t N>
void FillStage(const std::array<sv::Ref<CSMathPanel>, N>& boxes, const CSMatchCore::Groups& groups, const Entrant& user) {
  // Boxes and pairings are matched by index up to the shorter of the two, so boxes of a stage with
  // no pairings yet are left as they are.
  for (size_t i = 0; i < N && i < groups.size(); ++i) {
    if (!boxes[i]) continue;
    // The user has to be set first, because SetMatchPlayer compares each entrant with it to colour
    // the name.
    boxes[i]->_user = user;
    boxes[i]->SetMatchPlayer(groups[i]);
  }
}

}  // namespace

void CSMathLayer::OnEnable() {
  sv::GameObject* dialog = sv::Templates::Instantiate(_dialogTemplate, transform());
  TextDialogPanel* tip = dialog ? dialog->GetComponent<TextDialogPanel>() : nullptr;
  // The words sit under the bracket, not over it.
  if (sv::Transform* window = dialog ? dialog->transform()->Find("Window") : nullptr) window->SetLocalPosition(kDialogAt);
  Fill();
  CSMatchCore* core = CSMatchCore::share.get();
  if (!core) return;
  const bool promoted = core->Promoted();
  if (_returnButton) _returnButton->SetActive(!promoted);
  if (promoted) {
    if (tip) {
      tip->SetText(core->Status() == CSStatus::QUARTERFINAL ? "Semi-Final I will begin!"
                                                             : "Congratulations! You will move to next round!");
    }
    StartCoroutine(MatchOver());
    return;
  }
  // Outcome is called even when there is no dialog to show its words, because it also makes the
  // payment.
  const std::string words = Outcome();
  if (tip) tip->SetText(words);
}

void CSMathLayer::Fill() {
  const CSMatchCore* core = CSMatchCore::share.get();
  if (!core) return;
  FillStage(_panels1, core->QuarterfinalGroups(), core->Player());
  FillStage(_panels2, core->SemifinalGroups(), core->Player());
  FillStage(std::array<sv::Ref<CSMathPanel>, 1>{_panels3}, core->FinalGroups(), core->Player());
}

std::string CSMathLayer::Outcome() {
  // The core is dereferenced unchecked; OnEnable has already returned if there is none.
  CSMatchCore& core = *CSMatchCore::share;
  if (core.Status() != CSStatus::END) return "You lose! Try again win the reward!";
  GlobalData* data = GlobalData::share.get();
  // Court ids start at 1 and the prize and fee are looked up from 0, so scene id 3 reads entry 2.
  const int court = data ? data->GameSceneID() - 1 : 0;
  const int reward = !data ? 0 : core.ChallengeSuccess() ? data->GetTouramentPrize(court) : data->GetTouramentEntryFee(court);
  // The bracket can be opened again after the end, so TakeReward guards the payment. It is asked
  // only when there is a wallet to pay into.
  if (data && core.TakeReward()) data->AddUserMoney(MoneyType::Coin, reward);
  return core.ChallengeSuccess() ? "Congratulations! You won the tourament!" : "Congratulations! You won the runner up!";
}

sv::Routine CSMathLayer::MatchOver() {
  // The delay is multiplied by the time scale read as the wait begins: at a scale of 0.5 it is
  // 1.5.
  co_await sv::WaitForSeconds(kMatchDelay * sv::Time::timeScale());
  CSMatchCore* core = CSMatchCore::share.get();
  GlobalData* data = GlobalData::share.get();
  // Core and data are fetched after the wait, not before, since either may have gone meanwhile.
  // Without a pairing for the user no match is loaded.
  if (!core || !data || !core->MyselfGroup()) co_return;
  core->DoAI();
  // The mode is set before the court is requested, so it is already in place when that scene
  // starts.
  data->_playModel = ControllerMode::Tourament;
  if (GameSceneManager* scenes = GameSceneManager::share.get()) scenes->Loading(SceneNames::Court(data->GameSceneID()));
}

void CSMathLayer::ReturnBtonCallback() {
  if (GlobalData::share) CSMatchCore::Remove();
  if (_menuManager) _menuManager->OpenPanel(_backPanel.get());
}

const sv::MethodTable& CSMathLayer::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<CSMathLayer>().Add("ReturnBtonCallback", &CSMathLayer::ReturnBtonCallback);
  return table;
}

}  // namespace suite
