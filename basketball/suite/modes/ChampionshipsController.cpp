/*
 * Plays a match as a series of timed sets. NextRound() prepares a set and opens the round panel;
 * when the set ends, OnGameOver() stores its score and credits the winner, and CupAction() flies a
 * cup into that set's slot. ActionComplete() then colours the slot and starts RoundOver(), which
 * opens either the final panel or the next round. _round counts from 1 and must not change between
 * OnGameOver() and ActionComplete(), as both use _round - 1 to find the slot.
 */
#include "basketball/suite/modes/ChampionshipsController.h"

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

constexpr float kCupStart = -75;
constexpr float kCupRise = 0.8f;
constexpr float kCupTilt = -30;

void ShowName(GamePlayer& side, const Entrant& who) {
  if (side.nameText && who) side.nameText->SetText(who->name);
}

// The slot's size over the cup's, as the cup's scale on arrival.
sv::Vector3 Fit(sv::Image& slot, sv::Image& cup) {
  auto* s = slot.GetComponent<sv::RectTransform>();
  auto* c = cup.GetComponent<sv::RectTransform>();
  // Without both sizes, or with a cup of no width or height, the cup keeps its own scale rather
  // than dividing by zero. A slot 50 wide and a cup 200 wide give 0.25.
  if (!s || !c || c->size().x <= 0 || c->size().y <= 0) return {1, 1, 1};
  return {s->size().x / c->size().x, s->size().y / c->size().y, 1};
}

}  // namespace

void ChampionshipsController::Start() {
  MultiModelController::Start();
  if (const GlobalData* data = GlobalData::share.get()) _gameTime = data->GetCurrentTouramentGameTime();
  if (CSMatchCore* core = CSMatchCore::share.get()) {
    ShowName(_player, core->Player());
    ShowName(_competitor, core->Competitor());
  }
  NextRound();
}

void ChampionshipsController::SetRound(int round) {
  _round = round;
  if (_roundText) _roundText->SetText("SET " + std::to_string(round));
}

void ChampionshipsController::NextRound() {
  // _round starts at 0, so the call from Start() opens set 1.
  SetRound(_round + 1);
  InitData();
  OpenPanel(_roundPanel.get());
}

void ChampionshipsController::OnGameOver() {
  const int set = _round - 1;
  if (set < 0 || set >= kSets) return;
  _scoreSets[set] = {_player.Score(), _competitor.Score()};
  // A level score gives the set to the competitor, so each set adds exactly one win to one side.
  _playerTookSet = _player.Score() > _competitor.Score();
  ++(_playerTookSet ? _playerWinTimes : _competitorWinTimes);
  sv::Image* slot = (_playerTookSet ? _playerCups : _competitorCups)[set].get();
  if (slot && _actionCup) {
    CupAction(*slot);
  } else {
    // With no cup or slot to animate, the match goes straight on; otherwise it would stop here, as
    // only this step leads to the next round.
    ActionComplete();
  }
}

void ChampionshipsController::CupAction(sv::Image& targetImage) {
  sv::Image& cup = *_actionCup;
  sv::Transform& flying = *cup.transform();
  flying.SetLocalPosition({0, 0, kCupStart});
  flying.SetLocalScale({0, 0, 0});
  flying.SetLocalEulerAngles({0, 0, 0});
  cup.gameObject()->SetActive(true);
  sv::Color faint = cup.color();
  faint.a = 0.1f;
  cup.SetColor(faint);
  sv::Vector3 target = targetImage.transform()->position();
  // LocalMove works in the parent's space, so the slot's world position has to be converted first.
  if (sv::Transform* parent = flying.parent()) target = parent->InverseTransformPoint(target);
  if (_cupEffect) {
    sv::Transform& effect = *_cupEffect->transform();
    // Moves the effect over the slot but keeps its own depth.
    effect.SetPosition({targetImage.transform()->position().x, targetImage.transform()->position().y, effect.position().z});
  }
  sv::Ref<ChampionshipsController> self(this);
  // Each Join runs alongside the Append before it: the cup appears in 0.3 s, comes to the centre
  // at full size in 0.7 s, shrinks into the slot in 0.3 s, then tilts and rights itself in 0.15 s
  // each, 1.6 s in all.
  sv::Tweens::NewSequence()
      .Append(sv::Tweens::Scale(flying, kCupRise, 0.3f).SetEase(sv::Ease::OutBack))
      .Join(sv::Tweens::Fade(cup, 1, 0.3f).SetEase(sv::Ease::InQuad))
      .Append(sv::Tweens::LocalMove(flying, {0, 0, 0}, 0.7f).SetEase(sv::Ease::OutQuad))
      .Join(sv::Tweens::Scale(flying, 1, 0.7f).SetEase(sv::Ease::OutQuad))
      .Append(sv::Tweens::LocalMove(flying, target, 0.3f).SetEase(sv::Ease::InQuad))
      .Join(sv::Tweens::Scale(flying, Fit(targetImage, cup), 0.3f).SetEase(sv::Ease::InQuad))
      .Append(sv::Tweens::LocalRotate(flying, {0, 0, kCupTilt}, 0.15f).SetEase(sv::Ease::Linear))
      .Append(sv::Tweens::LocalRotate(flying, {0, 0, 0}, 0.15f).SetEase(sv::Ease::Linear))
      .SetTarget(*this)
      .OnComplete([self] {
        // The controller may be destroyed during the flight, so the Ref is checked first.
        if (self) self->ActionComplete();
      });
}

void ChampionshipsController::ActionComplete() {
  if (_actionCup) _actionCup->gameObject()->SetActive(false);
  if (_cupEffect) _cupEffect->Play();
  const int set = _round - 1;
  if (set >= 0 && set < kSets) {
    if (sv::Image* slot = (_playerTookSet ? _playerCups : _competitorCups)[set].get()) slot->SetColor(_winCup);
  }
  StartCoroutine(RoundOver());
}

sv::Routine ChampionshipsController::RoundOver() {
  co_await sv::WaitForSeconds(1);
  // Two wins decide the match, so 2-0 skips the third set; at 1-1 the third always settles it, as
  // no set is drawn.
  if (_playerWinTimes >= kSetsToWin || _competitorWinTimes >= kSetsToWin) {
    EventGameStart.Raise(false);
    // Set before the panel opens, so the result is already in place when it shows.
    _isPlayerWin = _playerWinTimes >= kSetsToWin;
    OpenPanel(_overPanel.get());
    co_return;
  }
  NextRound();
}

const sv::MethodTable& ChampionshipsController::Methods() const {
  using M = ChampionshipsController;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("Play", &M::Play)
                                           .Add("NextRound", &M::NextRound)
                                           .Add("ActionComplete", &M::ActionComplete)
                                           .Add("Pause", &M::Pause)
                                           .Add("Resume", &M::Resume);
  return table;
}

}  // namespace suite
