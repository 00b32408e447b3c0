/*
 * Fills a court card, turns it between its two faces and handles taps on it. OnClick takes the
 * taps: a card showing its back is turned, one showing its front calls the virtual Choose, which a
 * kind of card can answer in its own way. Both turns run through Turn, and which face is up is
 * read from the active state of the face objects, not from a separate flag.
 */
#include "basketball/suite/screens/ScenePage.h"

#include <array>

#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/ClassicMatchPanel.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

constexpr std::array<sv::Color, 5> kCourts{{{0.3f, 0.5f, 0.85f},
                                            {0.85f, 0.5f, 0.3f},
                                            {0.4f, 0.35f, 0.7f},
                                            {0.3f, 0.65f, 0.5f},
                                            {0.25f, 0.25f, 0.35f}}};

void SetText(const sv::Ref<sv::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

sv::Color ScenePage::CourtColor(int index) {
  // A negative index takes the first colour and one past the end wraps round: 7 gives entry 2.
  return kCourts[static_cast<size_t>(index >= 0 ? index : 0) % kCourts.size()];
}

void ScenePage::ShowCourt(int index) {
  _index = index;
  SetText(_titleText, "COURT " + std::to_string(index + 1));
  const sv::Color color = CourtColor(index);
  if (_frontImage) _frontImage->SetColor(color);
  if (_backImage) _backImage->SetColor({color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1});
}

void ScenePage::InitPage(int index, int fee, int prize, int online, const std::string& desc) {
  ShowCourt(index);
  SetText(_moneyCountText, MoneyBarCore::N0(prize));
  SetText(_backPrizeText, MoneyBarCore::N0(prize));
  SetText(_payText, MoneyBarCore::N0(fee));
  SetText(_onlineText, MoneyBarCore::N0(online));
  SetText(_backDescText, desc);
}

// A card with no front object counts as showing its front, so a tap still chooses.
bool ScenePage::FrontShown() const { return !_frontSide || _frontSide->activeSelf(); }

void ScenePage::OnClick() {
  if (!FrontShown()) {
    TurnToFront();
    return;
  }
  Choose();
}

void ScenePage::TurnToFront() {
  if (FrontShown()) return;
  Turn(true, 0);
}

void ScenePage::TurnToBack() {
  if (_backSide && _backSide->activeSelf()) return;
  Turn(false, -180);
}

void ScenePage::Turn(bool front, float end) {
  GameSoundController* sounds = GameSoundController::share.get();
  if (sounds && TurnSound(front) >= 0) sounds->PlayJump(TurnSound(front));
  sv::Transform& card = *transform();
  sv::Ref<ScenePage> self(this);
  // The faces swap at -90 degrees, when the card is edge-on and neither can be seen. The front
  // rests at 0 and the back at -180; each half takes 0.2 s, a whole turn 0.4 s.
  sv::Tweens::NewSequence()
      .Append(sv::Tweens::LocalRotate(card, {0, -90, 0}, kTurnSeconds))
      .AppendCallback([self, front] {
        // The card may be gone by the time the first half ends.
        if (!self) return;
        if (self->_frontSide) self->_frontSide->SetActive(front);
        if (self->_backSide) self->_backSide->SetActive(!front);
      })
      .Append(sv::Tweens::LocalRotate(card, {0, end, 0}, kTurnSeconds))
      .SetTarget(*this);
}

void ClassicScenePage::Start() {
  // The search is a panel of the canvas the card is on.
  sv::Transform* match = transform()->root()->Find("Classic_Match");
  _matchPage = match ? match->gameObject() : nullptr;
  if (sv::GameObject* menu = sv::GameObject::Find("MenuManager")) _menuMgr = menu->GetComponent<PanelManager>();
}

// Hides the base's five-argument InitPage for calls through this class; only the index, title and
// pictures are set.
void ClassicScenePage::InitPage(int index) { ShowCourt(index); }

void ClassicScenePage::Choose() {
  // A tap does nothing if Start found no search panel or no menu manager. No fee is compared here,
  // unlike in ScenePageManager::SelectScene.
  if (!_menuMgr || !_matchPage) return;
  _menuMgr->OpenPanel(_matchPage.get());
  if (ClassicMatchPanel* panel = _matchPage->GetComponent<ClassicMatchPanel>()) panel->SetIndex(_index);
}

const sv::MethodTable& ScenePage::Methods() const {
  using M = ScenePage;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("TurnToFront", &M::TurnToFront)
                                           .Add("TurnToBack", &M::TurnToBack)
                                           .Add("OnClick", &M::OnClick);
  return table;
}

}  // namespace suite
