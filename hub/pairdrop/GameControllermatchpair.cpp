/*
 * Pairs items by the contacts physics reports and clears matched pairs off the table. Two objects
 * run this class and the object's name picks the role. At the drop zone, ids go into the manager's
 * static obj1 and obj2; equal ids lower the level's counter and start the tweens towards the
 * collector. The collector destroys what arrives and asks for the win panel once the counter is 0.
 * isFinish closes the zone from a match until DelayForSomeTime has run.
 */
#include "hub/pairdrop/GameControllermatchpair.h"

#include "hub/RefusedMove.h"
#include "hub/pairdrop/DragObjectmatchpair.h"
#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/LevelHandlermatchpair.h"
#include "hub/pairdrop/PassId.h"
#include "hub/pairdrop/SoundManagermatchpair.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace hub {
namespace {

using Pairs = GameManagermatchpair;

}  // namespace

bool GameControllermatchpair::IsDropZone() const { return gameObject()->name() == kDropZone; }

void GameControllermatchpair::OnCollisionEnter(const sv::Collision& collision) {
  sv::GameObject* other = collision.gameObject.get();
  if (!other) return;
  if (IsDropZone()) {
    if (other->CompareTag(kItemTag)) ItemDropped(*other);
  } else if (gameObject()->name() == kCollector) {
    // No tag is checked here: whatever object touches the collector is destroyed.
    Collect(*other);
  }
}

// The first item waits in the zone; the next one either completes its pair or is refused. An
// item arriving while none waits can still complete the pair of an item that came in second.
void GameControllermatchpair::ItemDropped(sv::GameObject& item) {
  sv::Debug::Log("FIRST OBJECT");
  const PassId* pass = item.GetComponent<PassId>();
  // An item without a PassId gets 0, the value that also means an empty slot, so it cannot wait in
  // the zone.
  const int id = pass ? pass->id : 0;
  if (Pairs::obj1 != 0) {
    Pairs::obj2 = id;
    if (Pairs::obj1 == Pairs::obj2 && isFinish) {
      Match(item, true);
    } else {
      Refuse(item);
    }
    return;
  }
  sv::Debug::Log("ELSE");
  Pairs::obj1 = id;
  if (Pairs::obj2 == 0) return;
  if (Pairs::obj1 == Pairs::obj2 && isFinish) {
    Match(item, false);
  } else {
    Refuse(item);
  }
}

// The pair's tweens (their id is the items' name) carry both items to the collector.
void GameControllermatchpair::Match(sv::GameObject& item, bool carryAway) {
  // Both slots are emptied at once, so the next item counts as a first one.
  Pairs::obj1 = 0;
  Pairs::obj2 = 0;
  if (auto* drag = item.GetComponent<DragObjectmatchpair>()) drag->SetEnabled(false);
  if (LevelHandlermatchpair* handler = LevelHandlermatchpair::Instance.get()) {
    // The count drops at the match, not on arrival: with three pairs it goes 3, 2, 1, 0, and the
    // first toy of the last pair to reach the collector already finds 0.
    if (auto* level = handler->current()) level->counter -= 1;
  }
  if (carryAway) sv::Tweens::Play(item.name());
  Invoke("DelayForSomeTime", kSuccessDelay);
  // A matching pair is refused while this is false; DelayForSomeTime opens the zone again 0.01 s
  // later.
  isFinish = false;
}

// The ids are left alone here. With pair 1 waiting and an item of pair 2 refused, obj2 stays 2
// until the item's contact ends and OnCollisionExit clears it, as 2 was the id last pressed.
void GameControllermatchpair::Refuse(sv::GameObject& item) {
  if (auto* drag = item.GetComponent<DragObjectmatchpair>()) {
    item.transform()->SetPosition(drag->StartingPost);
  }
  RefusedMove::Shake(item);
  if (SoundManagermatchpair* sounds = SoundManagermatchpair::instance.get()) {
    sounds->PlayOneShot(sounds->MergeFailSound);
  }
}

void GameControllermatchpair::Collect(sv::GameObject& object) {
  if (ClickBlocker) ClickBlocker->SetActive(false);
  Destroy(&object);
  LevelHandlermatchpair* handler = LevelHandlermatchpair::Instance.get();
  auto* level = handler ? handler->current() : nullptr;
  if (level && level->counter == 0) {
    if (GameManagermatchpair* gm = GameManagermatchpair::gm.get()) gm->ShowWinPanel();
  }
}

void GameControllermatchpair::OnCollisionStay(const sv::Collision& collision) {
  sv::GameObject* other = collision.gameObject.get();
  if (IsDropZone() && other && other->CompareTag(kItemTag)) {
    if (sv::Rigidbody* body = collision.rigidbody.get()) {
      body->SetConstraints(sv::RigidbodyConstraints::FreezeRotation);
    }
  }
}

// An item pulled out of the zone by the player no longer waits there.
void GameControllermatchpair::OnCollisionExit(const sv::Collision& collision) {
  if (sv::Rigidbody* body = collision.rigidbody.get()) {
    body->SetConstraints(sv::RigidbodyConstraints::None);
  }
  // The test uses the pair id last pressed, not the object that is leaving.
  if (Pairs::obj1 == Pairs::pickUpObject) Pairs::obj1 = 0;
  if (Pairs::obj2 == Pairs::pickUpObject) Pairs::obj2 = 0;
}

void GameControllermatchpair::DelayForSomeTime() {
  if (SoundManagermatchpair* sounds = SoundManagermatchpair::instance.get()) {
    sounds->PlayOneShot(sounds->MergeSuccessSound);
  }
  if (imgMove) imgMove->SetTrigger("Go");
  for (const auto* stars :
       {&StarParticle_1, &StarParticle_2, &StarParticle_3, &StarParticle_4, &StarParticle_5}) {
    if (*stars) (*stars)->Play();
  }
  // The blocker goes up 0.01 s after the match, while the carry takes 0.45 s, so Collect hides it
  // afterwards and not before.
  if (ClickBlocker) ClickBlocker->SetActive(true);
  isFinish = true;
}

void GameControllermatchpair::UpwallOn() {
  sv::BoxCollider* wall = UpWall ? UpWall->GetComponent<sv::BoxCollider>() : nullptr;
  if (wall) wall->SetEnabled(true);
}

void GameControllermatchpair::EnableCollider() {
  if (boxCollider) boxCollider->SetEnabled(true);
}

void GameControllermatchpair::stopAnim() {
  if (ImgRun) ImgRun->SetActive(false);
}

// Invoke and the events of the zone's clip find these methods by their text names, so a renamed
// entry must change there too.
const sv::MethodTable& GameControllermatchpair::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<GameControllermatchpair>()
          .Add("DelayForSomeTime", &GameControllermatchpair::DelayForSomeTime)
          .Add("UpwallOn", &GameControllermatchpair::UpwallOn)
          .Add("EnableCollider", &GameControllermatchpair::EnableCollider)
          .Add("stopAnim", &GameControllermatchpair::stopAnim);
  return table;
}

}  // namespace hub
