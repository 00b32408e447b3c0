/*
 * Classifies an id by look-up in the current batter table, testing the storage pointer first.
 */
#include "baseball/foundation/Utils.h"

#include "baseball/foundation/StorageManager.h"

namespace baseball {

bool Utils::isBatter(int id) {
  const StorageManager* storage = StorageManager::Current();
  return storage && storage->BatterDataList.getByID(id) != nullptr;
}

}  // namespace baseball
