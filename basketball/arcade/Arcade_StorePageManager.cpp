/*
 * Awake finds the page view and the ball in use, Start fills the view with items, and from then on
 * SelectBall and SetBallInuse mark them by walking ballList. Being selected and being in use are
 * separate marks.
 */
#include "basketball/arcade/Arcade_StorePageManager.h"

#include <string>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BallGridItem.h"
#include "basketball/arcade/Arcade_PageView.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace arcade {

sv::Ref<Arcade_StorePageManager> Arcade_StorePageManager::s_instance;

void Arcade_StorePageManager::Awake() {
  s_instance = this;
  if (!pageView) pageView = GetComponent<Arcade_PageView>();
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    currentInuseBall = config->GetInUsingBall();
  }
}

void Arcade_StorePageManager::Start() {
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (!config || !gridItem || !pageView) return;
  // Must precede AddGrid, which needs the page template and size; 20 balls at six a page make four
  // pages, the last holding two.
  pageView->InitGridPage(defPage, kPerPage);
  for (int id = 1; id <= kBalls; ++id) {
    const BallConfig* row = config->GetBallDataWithId(id);
    sv::GameObject& object = gridItem();
    object.SetName("Ball" + std::to_string(id));
    auto& item = *object.GetComponent<Arcade_BallGridItem>();
    pageView->AddGrid(object);
    if (row) {
      item.initGrid(*row);
    } else {
      sv::Debug::LogError("The ball table has no row for ball " + std::to_string(id) +
                          ": its store item is hidden");
      item.itemData.id = id;
      // AddGrid activates the item, so hiding it has to come afterwards. It keeps its cell, and
      // the balls after it do not move up.
      object.SetActive(false);
    }
    ballList.emplace_back(&item);
  }
  SelectBall(currentInuseBall);
}

void Arcade_StorePageManager::SelectBall(int id) {
  for (const sv::Ref<Arcade_BallGridItem>& item : ballList) {
    if (item) item->SetSelect(item->GetId() == id);
  }
}

void Arcade_StorePageManager::SetBallInuse(int id) {
  if (id == currentInuseBall) return;
  currentInuseBall = id;
  for (const sv::Ref<Arcade_BallGridItem>& item : ballList) {
    if (!item) continue;
    if (item->GetId() == id) {
      // Putting a ball in use also selects it. For an id no item has, the selection stays while
      // all items lose their in-use mark.
      SelectBall(id);
      item->SetInUse(true);
    } else {
      item->SetInUse(false);
    }
  }
}

Arcade_BallGridItem* Arcade_StorePageManager::Item(int id) const {
  for (const sv::Ref<Arcade_BallGridItem>& item : ballList) {
    if (item && item->GetId() == id) return item.get();
  }
  return nullptr;
}

}  // namespace arcade
