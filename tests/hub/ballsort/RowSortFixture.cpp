/*
 * Drives the row sort's scene for the tests: Enter stores a layout number and loads the scene, and
 * the other helpers look up its objects by name each time. Slots are found by row and column,
 * turned into screen points for drags, and compared with ball positions to tell which ball sits
 * where. The lookups need a scene loaded by Enter.
 */
#include "tests/hub/ballsort/RowSortFixture.h"

#include "hub/HomeScene.h"
#include "hub/ballsort/BallSortScenes.h"
#include "hub/ballsort/RowSortScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "tests/hub/ballsort/PointerPath.h"

namespace hub::test {

RowSortTest::RowSortTest() {
  // The scenes must be in the table before a load by name or a button can reach them.
  BallSortScenes::Register();
  sv::SceneManager::Register({HomeScene::kBuildIndex, "Home", [](sv::Scene&) {}});
  sv::SceneManager::Register({kNextIndex, "Next", [](sv::Scene&) {}});
}

void RowSortTest::Enter(int layout) {
  // Stored before the load, because the scene picks its layout while it is being built.
  sv::Prefs::SetInt(RowSortScene::Levels().key(), layout);
  ASSERT_TRUE(t.LoadScene(RowSortScene::kName));
  t.StepSeconds(0.1f);  // the first physics steps seat the balls in their slots
}

sortingManager& RowSortTest::game() const {
  return *sv::GameObject::Find("sortingManager")->GetComponent<sortingManager>();
}

Placeholders& RowSortTest::Place(int row, int column) const {
  return *game().allColliders.at(row)->GetComponentsInChildren<Placeholders>().at(column);
}

sv::GameObject& RowSortTest::Slot(int row, int column) const {
  return *Place(row, column).gameObject();
}

sv::Vector2 RowSortTest::AtSlot(int row, int column) const {
  return OnScreen(Slot(row, column).transform()->position());
}

sv::Vector2 RowSortTest::BelowSlot(int row, int column) const {
  // Half a row gap down is the lane between two rows, where a dragged ball touches no slot.
  return OnScreen(Slot(row, column).transform()->position() -
                  sv::Vector3(0, RowSortScene::kRowGap / 2, 0));
}

sv::GameObject* RowSortTest::BallAt(int row, int column) const {
  const sv::Vector3 slot = Slot(row, column).transform()->position();
  for (sv::Transform* ball : sv::GameObject::Find("Balls")->transform()->children()) {
    // The match is by position, not by the slot's own record, so a ball dropped between slots is
    // not found and gives null.
    if ((ball->position() - slot).magnitude() < 0.01f) return ball->gameObject();
  }
  return nullptr;
}

int RowSortTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace hub::test
