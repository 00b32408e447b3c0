/*
 * Builds the list of court cards and acts on the court chosen from it. Start makes the cards,
 * gives them to the page view and shows the first; a tap on a card's front comes back through
 * SelectScene, which checks the coins and hands over to the subclass's Chosen. The subclasses
 * supply the fees, the prizes and the step that opens the match panel for classic and championship
 * play.
 */
#include "basketball/suite/screens/ScenePageManager.h"

#include <vector>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/ClassicMatchPanel.h"
#include "basketball/suite/screens/PageView.h"
#include "basketball/suite/screens/ScenePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/math/Random.h"

namespace suite {
namespace {

constexpr int kFewestOnline = 100, kMostOnline = 1999;

const GlobalData* Data() { return GlobalData::share.get(); }

}  // namespace

void ScenePageManager::OnEnable() {
  if (pageView) pageView->OnPageChanged.Subscribe(this, [this](int index) { OnPageChanged(index); });
}

void ScenePageManager::OnDisable() {
  if (pageView) pageView->OnPageChanged.Unsubscribe(this);
}

void ScenePageManager::Start() {
  if (!pageView) return;
  std::vector<sv::GameObject*> cards;
  for (int i = 0; i < kCourts; ++i) {
    sv::GameObject* card = sv::Templates::Instantiate(defPage);
    ScenePage* page = card ? card->GetComponent<ScenePage>() : nullptr;
    if (!page) continue;
    // The last bound is exclusive, so the count shown as online is a random number from 100 to
    // 1999.
    page->InitPage(i, Fee(i), Prize(i), sv::Random::Range(kFewestOnline, kMostOnline + 1), Desc(i));
    page->AddClickListener([this](int index) { SelectScene(index); });
    cards.push_back(card);
  }
  pageView->InitPageWithList(cards);
  pageView->SetPage(0, false);
}

void ScenePageManager::SelectScene(int index) {
  // Chosen uses both without a test of its own, so they are checked here.
  if (!_menuMgr || !_matchPage) return;
  const GlobalData* data = Data();
  if (!data) return;
  // Exactly the fee is enough. The balance is only compared; nothing is taken from it here.
  if (data->GetUserMoney(MoneyType::Coin) < Fee(index)) {
    _menuMgr->OpenSubPanel(_shopMenu.get());
    if (_shopPanelMgr && _goldPanel) _shopPanelMgr->OpenPanel(_goldPanel.get());
    return;
  }
  Chosen(index);
}

void ScenePageManager::OnPageChanged(int index) {
  if (!pageView) return;
  const auto& cards = pageView->GetPageList();
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    ScenePage* page = cards[i] ? cards[i]->GetComponent<ScenePage>() : nullptr;
    // Cards already showing their front ignore the call, so just a turned one moves.
    if (page && i != index) page->TurnToFront();
  }
}

// Without global data the fee comes out as 0, as does the prize below.
int ClassicScenePageManager::Fee(int index) const { return Data() ? Data()->GetClassicEntryFee(index) : 0; }

int ClassicScenePageManager::Prize(int index) const { return Data() ? Data()->GetClassicPrize(index) : 0; }

std::string ClassicScenePageManager::GetDesc(int index) const {
  const int seconds = Data() ? Data()->GetClassicGameTime(index) : 0;
  return "Player who scores the most points in " + std::to_string(seconds) + " seconds wins.";
}

void ClassicScenePageManager::Chosen(int index) {
  _menuMgr->OpenPanel(_matchPage.get());
  if (ClassicMatchPanel* panel = _matchPage->GetComponent<ClassicMatchPanel>()) panel->SetIndex(index);
}

int CSScenePageManager::Fee(int index) const { return Data() ? Data()->GetTouramentEntryFee(index) : 0; }

int CSScenePageManager::Prize(int index) const { return Data() ? Data()->GetTouramentPrize(index) : 0; }

void CSScenePageManager::Chosen(int index) {
  // _gameSceneId counts from 1: the first card, index 0, stores 1.
  if (GlobalData* data = GlobalData::share.get()) data->_gameSceneId = index + 1;
  _menuMgr->OpenPanel(_matchPage.get());
}

}  // namespace suite
