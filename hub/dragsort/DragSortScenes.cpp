/*
 * Enters the drag-sort's name and builder in the scene table, with -1 as its index.
 */
#include "hub/dragsort/DragSortScenes.h"

#include "hub/dragsort/DragSortScene.h"
#include "platform/core/SceneManager.h"

namespace hub {

void DragSortScenes::Register() {
  sv::SceneManager::Register({-1, DragSortScene::kName, &DragSortScene::Build});
}

}  // namespace hub
