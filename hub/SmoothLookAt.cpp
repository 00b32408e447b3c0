/*
 * Turns a camera toward its target after the frame's updates, and separately shows the win panel
 * through a delayed call set up in Awake. Awake also stores the transform that LateUpdate
 * dereferences, so it has to run first.
 */
#include "hub/SmoothLookAt.h"

#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace hub {

sv::Ref<SmoothLookAt> SmoothLookAt::instance;

void SmoothLookAt::Awake() {
  instance = this;
  _myTransform = transform();
  Invoke("CompleteCall", kCompleteAfter);
}

void SmoothLookAt::LateUpdate() {
  if (!target) return;
  sv::Transform& self = *_myTransform;
  sv::Quaternion look = sv::Quaternion::LookRotation(target->position() - self.position());
  if (smooth) {
    // Covers a fraction of the remaining turn, so it slows as it nears: at 0.02 seconds a frame
    // and damping 6 that is 0.12 of what is left.
    self.SetRotation(sv::Quaternion::Slerp(self.rotation(), look, sv::Time::deltaTime() * damping));
  } else {
    // Faces the target at once: the same look as the smooth turn reaches.
    self.SetRotation(look);
  }
}

void SmoothLookAt::CompleteCall() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  if (canvas && canvas->LevelComplete) canvas->LevelComplete->SetActive(true);
}

void SmoothLookAt::next() { sv::SceneManager::LoadScene(currentscene + 2); }

const sv::MethodTable& SmoothLookAt::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<SmoothLookAt>()
                                           .Add("CompleteCall", &SmoothLookAt::CompleteCall)
                                           .Add("next", &SmoothLookAt::next);
  return table;
}

}  // namespace hub
