/*
 * Shows one mission in a row and hands that mission to the matching listener when a button is
 * pressed. InitItem keeps its own copy of the task, and Tell passes that copy on.
 */
#include "basketball/suite/screens/BasketBall_TaskItem.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {

void BasketBall_TaskItem::InitItem(const TaskProfile& task) {
  _task = task;
  if (_title) _title->SetText("Mission " + std::to_string(task.id));
  if (_desc) _desc->SetText(task.Describe());
  if (_bonusText) _bonusText->SetText(std::to_string(task.bonusCount));
  const int type = static_cast<int>(task.bonusType);
  // The reward type is used as an index into _bonusSprites, so it is checked against both ends
  // first. Types 0 to 2 have a slot; a type of 3 hides the icon.
  const bool hasIcon = type >= 0 && type < static_cast<int>(_bonusSprites.size());
  if (_bonusImage) {
    _bonusImage->gameObject()->SetActive(hasIcon);
    if (hasIcon) _bonusImage->SetSprite(_bonusSprites[static_cast<size_t>(type)]);
  }
  const bool finished = task.Finished();
  if (_panel1) _panel1->SetActive(!finished);
  if (_panel2) _panel2->SetActive(finished);
}

void BasketBall_TaskItem::Tell(const Listener& listener) const {
  // Calling an empty std::function throws, so a press without a listener set is ignored.
  if (listener) listener(_task);
}

const sv::MethodTable& BasketBall_TaskItem::Methods() const {
  using M = BasketBall_TaskItem;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>().Add("GoTask", &M::GoTask).Add("Skip", &M::Skip).Add("GetReward", &M::GetReward);
  return table;
}

}  // namespace suite
