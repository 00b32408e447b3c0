/*
 * Fills the challenge screen each time it is enabled, from the state, level and scores of the
 * controller. `_state` is read only in OnEnable, so it must be set before the screen is activated.
 * A new or continued level opens its button row at once; a passed or failed one starts a routine
 * that waits first, and a passed one also slides its cards. Buttons reach the methods by name
 * through Methods(), and most of these hand over to the controller.
 */
#include "basketball/suite/screens/ChallengeUIManger.h"

#include <string>

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/ChallengeController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/ChallengeScorePage.h"
#include "basketball/suite/screens/CourtHud.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

GameSDKManager* Sdk() { return GameSDKManager::share.get(); }
// Without an SDK this is false, so the failed screen falls back to the cash retry.
bool HasVideo() { return Sdk() && Sdk()->HasVideo(); }

void SetLabel(sv::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ClearCards(sv::Transform& parent) {
  for (int i = 0; i < parent.childCount(); ++i) sv::Object::Destroy(parent.GetChild(i)->gameObject());
}

}  // namespace

void ChallengeUIManger::OnEnable() {
  if (!_controller) return;
  switch (_controller->_state) {
    case ChallengeState::NEW:
    case ChallengeState::CONTINUE:
      SetTitle(_newSprite);
      NewLevel();
      if (_buttonManager) {
        _buttonManager->OpenPanel(_controller->_state == ChallengeState::NEW ? _menu1.get() : _menu2.get());
      }
      break;
    case ChallengeState::SUCCESS:
      SetTitle(_successSprite);
      Passed();
      break;
    case ChallengeState::FAILED:
      SetTitle(_failSprite);
      Failed();
      break;
  }
  // Written last for whichever state was chosen. On a passed level it still shows the level just
  // played; PassedAnimation raises it by one later.
  SetLabel(_levelText.get(), std::to_string(_controller->_currentLevel));
}

// The milestone tag and the open row would otherwise still be there at the next opening, when the
// state may be another one.
void ChallengeUIManger::OnDisable() {
  if (_newCheckTag) _newCheckTag->SetActive(false);
  if (_buttonManager) _buttonManager->CloseCurrentImmediate();
}

void ChallengeUIManger::SetTitle(const std::string& title) { SetLabel(_titleImage.get(), title); }

// The result is null if the template gives no object or the object has no ChallengeScorePage, so
// callers test it before use. The position is local to `_pageParent`, and the scale is set to one
// so the card takes its size from its parent.
ChallengeScorePage* ChallengeUIManger::Card(const std::string& cardTemplate, const sv::Vector3& at) {
  sv::GameObject* card = sv::Templates::Instantiate(cardTemplate, _pageParent.get());
  if (!card) return nullptr;
  card->transform()->SetLocalScale(sv::Vector3::one());
  card->transform()->SetLocalPosition(at);
  return card->GetComponent<ChallengeScorePage>();
}

void ChallengeUIManger::NewLevel() {
  if (!_pageParent) return;
  ClearCards(*_pageParent);
  Card(_targetTemplate, _posLeft1);
  if (ChallengeScorePage* self = Card(_selfTemplate, _posRight1)) self->SetScore(_controller->GetScore());
}

// Lays out three cards: the beaten target at x -110, the player at 110 and the next target at 330.
// The controller's current level is still the passed one here, so the next target is asked for
// with level + 1.
void ChallengeUIManger::Passed() {
  const int level = _controller->_currentLevel;
  if (_pageParent) {
    ClearCards(*_pageParent);
    if (ChallengeScorePage* target = Card(_targetTemplate, _posLeft1)) target->SetScore(_controller->GetTarget(level));
    if (ChallengeScorePage* self = Card(_selfTemplate, _posRight1)) {
      self->SetScore(_controller->GetScore());
      self->Success();
    }
  }
  ChallengeScorePage* next = _pageParent ? Card(_targetTemplate, _posRight2) : nullptr;
  if (next) next->SetScore(_controller->GetTarget(level + 1));
  SetLabel(_rewardText.get(), MoneyBarCore::N0(_controller->GetReward()));
  // Kept for SlideDone, which marks this card as the next target once it has arrived.
  nextTarget_ = next;
  StartCoroutine(PassedAnimation());
  if (Sdk()) Sdk()->ShowPauseInterstitial(1);
}

void ChallengeUIManger::Failed() {
  const int level = _controller->_currentLevel;
  if (_pageParent) {
    ClearCards(*_pageParent);
    if (ChallengeScorePage* target = Card(_targetTemplate, _posLeft1)) {
      target->SetScore(_controller->GetTarget(level));
      target->Failed();
    }
    if (ChallengeScorePage* self = Card(_selfTemplate, _posRight1)) self->SetScore(_controller->GetScore());
  }
  if (GlobalData* data = GlobalData::share.get()) {
    // The button shows one more than the stored level: a stored 4 reads as 5.
    SetLabel(_returnLevelText.get(), std::to_string(data->GetChallengeProgress().level + 1));
  }
  SetLabel(_costText.get(), std::to_string(_reliveCost));
  const bool video = HasVideo();
  if (_reliveImage) {
    _reliveImage->SetSprite(_reliveSprite[video ? 0 : 1]);
    _reliveImage->SetNativeSize();
  }
  if (_costImage) _costImage->gameObject()->SetActive(!video);
  StartCoroutine(FailedAnimation());
  if (Sdk()) Sdk()->ShowPauseInterstitial(2);
}

// After a moment the level shown moves on and every card slides one place left, bringing the
// next target to the player's side.
sv::Routine ChallengeUIManger::PassedAnimation() {
  // If the wait runs on scaled time, the factor keeps it at two real seconds: at a time scale of
  // 0.5 it asks for 1 scaled second, which lasts 2 real ones. The scale is read once, as the wait
  // begins.
  co_await sv::WaitForSeconds(2 * sv::Time::timeScale());
  // The controller is tested again because it may have gone during the wait.
  if (!_controller) co_return;
  SetLabel(_levelText.get(), std::to_string(_controller->_currentLevel + 1));
  if (!_pageParent) co_return;
  const sv::Ref<ChallengeUIManger> self(this);
  for (int i = 0; i < _pageParent->childCount(); ++i) {
    sv::Transform& card = *_pageParent->GetChild(i);
    // The move of 220 equals the distance between card places: 330 goes to 110, 110 to -110 and
    // -110 to -330. The callback hangs on each card, so SlideDone runs once per card and whatever
    // is added there must bear repeating.
    sv::Tweens::LocalMoveX(card, card.localPosition().x - kSlide, kSlideSeconds).SetTarget(*this).OnComplete([self] {
      if (self) self->SlideDone();
    });
  }
}

void ChallengeUIManger::SlideDone() {
  if (_buttonManager) _buttonManager->OpenPanel(_menu4.get());
  if (nextTarget_) nextTarget_->NewTarget();
  // The tag announces the coming level, not the passed one: after level 4, (4 + 1) % 5 is 0 and it
  // shows; after level 5 it stays hidden.
  if (_newCheckTag && _controller && (_controller->_currentLevel + 1) % 5 == 0) _newCheckTag->SetActive(true);
}

sv::Routine ChallengeUIManger::FailedAnimation() {
  co_await sv::WaitForSeconds(2 * sv::Time::timeScale());
  if (_buttonManager) _buttonManager->OpenPanel(_menu3.get());
}

void ChallengeUIManger::GoStartMenu() { CourtHud::BackToMenu(); }

void ChallengeUIManger::ResetGame() {
  if (!_controller) return;
  // The progress is cleared before the start, so that StartGame begins from the reset state.
  // ReturnLevel calls StartGame alone and so keeps the progress.
  _controller->ResetProgress();
  _controller->StartGame();
}

void ChallengeUIManger::Play() {
  if (_controller) _controller->PlayFromMenu();
}

void ChallengeUIManger::ReturnLevel() {
  if (_controller) _controller->StartGame();
}

// Retries by video when there is one, otherwise for cash. The video branch only asks for the video
// and returns without starting the level. The cash branch checks the balance first, so no event is
// sent for a retry the player can't pay: with a cost of 2, a balance of 1 stops there. The level
// starts only after the money was really taken.
void ChallengeUIManger::RetryLevel() {
  if (!_controller) return;
  if (HasVideo()) {
    Sdk()->ShowVideo(2, 0);
    return;
  }
  GlobalData* data = GlobalData::share.get();
  if (!data || data->GetUserMoney(MoneyType::Cash) < _reliveCost) return;
  if (Sdk()) {
    Sdk()->UmengOnEventValue("cashrevive", SingleTypeName(SingleType::CHALLENGE), std::to_string(_reliveCost), 1);
  }
  if (!data->AddUserMoney(MoneyType::Cash, -_reliveCost)) return;
  _controller->StartLevel();
}

const sv::MethodTable& ChallengeUIManger::Methods() const {
  using M = ChallengeUIManger;
  // Built once, on the first call. These names are the strings that the screen's buttons are made
  // with.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("GoStartMenu", &M::GoStartMenu)
                                           .Add("ResetGame", &M::ResetGame)
                                           .Add("Play", &M::Play)
                                           .Add("ReturnLevel", &M::ReturnLevel)
                                           .Add("RetryLevel", &M::RetryLevel);
  return table;
}

}  // namespace suite
