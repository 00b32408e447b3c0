/*
 * Loads the drag-sort scene with a chosen layout and turns grid positions into screen points, so
 * that tests can drag by row and column. Places are found through the manager's grids, so Enter
 * has to run before the other helpers are used.
 */
#include "tests/hub/dragsort/DragSortFixture.h"

#include "hub/dragsort/DragSortScene.h"
#include "hub/dragsort/DragSortScenes.h"
#include "hub/dragsort/Grid.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "tests/hub/ballsort/PointerPath.h"

namespace hub::test {

DragSortTest::DragSortTest() {
  DragSortScenes::Register();
  sv::SceneManager::Register({kNextIndex, "Next", [](sv::Scene&) {}});
}

void DragSortTest::Enter(int layout) {
  // Stored before the load, so that the scene builds this layout.
  sv::Prefs::SetInt(DragSortScene::Levels().key(), layout);
  ASSERT_TRUE(t.LoadScene(DragSortScene::kName));
  t.StepSeconds(0.1f);
}

MatchingManager& DragSortTest::check() const {
  return *sv::GameObject::Find("GameManager")->GetComponent<MatchingManager>();
}

SuitArea& DragSortTest::Place(int row, int column) const {
  // The at calls throw on a row or column outside the grid instead of reading past it.
  return *check().grids.at(row)->row.at(column);
}

sv::Vector2 DragSortTest::At(int row, int column) const {
  return OnScreen(Place(row, column).transform()->position() +
                  sv::Vector3(0, SuitArea::kPieceHeight, 0));
}

sv::GameObject* DragSortTest::PieceIn(int row, int column) const {
  const sv::Transform& place = *Place(row, column).transform();
  // A place without children holds no piece and gives null; otherwise the first child is taken as
  // the piece.
  return place.childCount() ? place.GetChild(0)->gameObject() : nullptr;
}

void DragSortTest::DragThrough(const std::vector<sv::Vector2>& points) {
  // The full name is needed because this member hides the free function of the same name.
  hub::test::DragThrough(t, points);
}

bool DragSortTest::NextShown() const { return check().next->activeSelf(); }

int DragSortTest::ActiveIndex() const { return sv::SceneManager::GetActiveScene().buildIndex(); }

}  // namespace hub::test
