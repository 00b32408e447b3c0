/*
 * Enters both sorts in the scene table with their build functions, and ties the tube sort's game
 * number to SortingBallVertical's next.
 */
#include "hub/ballsort/BallSortScenes.h"

#include "hub/HandOffs.h"
#include "hub/ballsort/RowSortScene.h"
#include "hub/ballsort/SortingBallVertical.h"
#include "hub/ballsort/TubeSortScene.h"
#include "platform/core/SceneManager.h"

namespace hub {

void BallSortScenes::Register() {
  sv::SceneManager::Register(
      {TubeSortScene::kBuildIndex, TubeSortScene::kName, &TubeSortScene::Build});
  sv::SceneManager::Register({-1, RowSortScene::kName, &RowSortScene::Build});
  // Only the tube sort gets a hand-off here.
  HandOffs::Register(TubeSortScene::kGame, SortingBallVertical::instance,
                     &SortingBallVertical::next);
}

}  // namespace hub
