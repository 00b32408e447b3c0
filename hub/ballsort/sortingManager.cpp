/*
 * Polls the rows until they pass the win test, then opens the panel after a delay. The rows fill
 * their own lists from trigger events, and the controller only reads them. `doOnce` lets a single
 * win through, and `next` settles the rewards and moves the levels on.
 */
#include "hub/ballsort/sortingManager.h"

#include <string>

#include "hub/ballsort/RowSortScene.h"
#include "hub/ballsort/SortItRowCollider.h"
#include "hub/ballsort/Wallet.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"

namespace hub {
namespace {

// A ball's kind is the name of its first child.
std::string KindOf(const sv::Ref<sv::GameObject>& ball) {
  if (!ball || ball->transform()->childCount() == 0) return {};
  return ball->transform()->GetChild(0)->gameObject()->name();
}

// An empty list passes, because front() is read only inside the loop.
bool OneKind(const std::vector<sv::Ref<sv::GameObject>>& balls) {
  for (const auto& ball : balls) {
    if (KindOf(ball) != KindOf(balls.front())) return false;
  }
  return true;
}

}  // namespace

void sortingManager::Start() { Wallet::ShowCoins(coinsText.get()); }

void sortingManager::Update() {
  // The win is not tested again during the delay: once seen, the panel comes even if a ball leaves
  // its row.
  if (!checkWin() || !doOnce) return;
  sv::Debug::Log("Yes");
  doOnce = false;
  Invoke("completecall", kCompleteDelay);
}

bool sortingManager::checkWin() {
  std::vector<const SortItRowCollider*> rows;
  for (const auto& object : allColliders) {
    if (auto* row = object ? object->GetComponent<SortItRowCollider>() : nullptr)
      rows.push_back(row);
  }
  size_t total = 0;
  int empty = 0;
  for (const SortItRowCollider* row : rows) {
    total += row->balls.size();
    // Adds 1 for an empty row and 0 otherwise.
    empty += row->balls.empty();
  }
  // Checked every frame: the count goes to the debug log only.
  if (empty != kEmptyRows || total < kMinBalls) {
    sv::Debug::LogDebug(std::to_string(total));
    return false;
  }
  for (const SortItRowCollider* row : rows) {
    if (!row->balls.empty() && !OneKind(row->balls)) return false;
  }
  return true;
}

void sortingManager::completecall() {
  if (complete) complete->SetActive(true);
}

// Coins are paid here, on leaving, while the tube sort pays them on the winning drop.
void sortingManager::next() {
  sv::SceneManager::LoadScene(currentScene + 1);
  Wallet::Raise(Wallet::kCoins, Wallet::kLevelCoins);
  Wallet::Raise(Wallet::kLevelindex, 1);
  RowSortScene::Levels().Advance();
}

const sv::MethodTable& sortingManager::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<sortingManager>()
                                           .Add("completecall", &sortingManager::completecall)
                                           .Add("next", &sortingManager::next);
  return table;
}

}  // namespace hub
