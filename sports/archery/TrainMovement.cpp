#include "sports/archery/TrainMovement.h"

#include "platform/core/MethodTable.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace archery {

void TrainMovement::Start() {
  startPos = transform()->position();
  endPos = target ? target->position() : startPos;
  isReady = false;
  Invoke("isReadyCheck", waitTime);
}

void TrainMovement::Update() {
  if (!isReady) return;
  sv::Transform& self = *transform();
  const float step = speed * sv::Time::deltaTime();
  // At the end of the track (within the last tiny step, as the position may never equal the
  // end exactly) the train starts over.
  if (sv::Vector3::Distance(self.position(), endPos) <= 1e-4f) self.SetPosition(startPos);
  self.SetPosition(sv::Vector3::MoveTowards(self.position(), endPos, step));
}

const sv::MethodTable& TrainMovement::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TrainMovement>().Add("isReadyCheck", &TrainMovement::isReadyCheck);
  return table;
}

}  // namespace archery
