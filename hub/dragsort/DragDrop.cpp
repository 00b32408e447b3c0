/*
 * Moves one piece at a time with the pointer: Press picks it up and remembers its start, Update
 * carries it along, and Release settles or returns it. StopMovement is the link to the places:
 * once it is set, the piece no longer follows the pointer and the release counts as a placement.
 * Release clears the flag and the target, which readies the next press.
 */
#include "hub/dragsort/DragDrop.h"

#include "hub/ballsort/Wallet.h"
#include "hub/dragsort/DragSortScene.h"
#include "hub/dragsort/SuitArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace hub {

bool DragDrop::StopMovement = false;

// A scene left in the middle of a caught drag must not hold the next scene's presses.
void DragDrop::Awake() { StopMovement = false; }

void DragDrop::Update() {
  // Press, release and move run in this order, so a press and release within one frame puts the
  // piece back at its start and moves nothing.
  if (sv::Input::GetMouseButtonDown(0) && !StopMovement) Press();
  if (sv::Input::GetMouseButtonUp(0)) Release();
  if (isMouseDragging && !StopMovement && target) {
    target->transform()->SetPosition(PointerAtDepth() + offset);
  }
}

void DragDrop::Press() {
  sv::RaycastHit hit;
  target = ReturnClickedObject(hit);
  if (!target) return;
  const sv::Vector3 at = target->transform()->position();
  startPos = at;
  isMouseDragging = true;
  // This must come before PointerAtDepth, which uses its z as the distance from the camera.
  screenPosition = sv::Camera::main()->WorldToScreenPoint(at);
  // Keeps the grip point: a piece at x 2 gripped at 1.8 has offset 0.2, so with the pointer at 3
  // it sits at 3.2.
  offset = at - PointerAtDepth();
}

void DragDrop::Release() {
  isMouseDragging = false;
  // There is no target when the press met no piece; then only the flags are cleared.
  if (target) {
    if (StopMovement) {
      OnObjectPlace();
    } else {
      target->transform()->SetPosition(startPos);
    }
  }
  StopMovement = false;
  target.reset();
}

// The places are triggers: the ray looks past them, at the pieces.
sv::GameObject* DragDrop::ReturnClickedObject(sv::RaycastHit& hit) {
  const sv::Camera* camera = sv::Camera::main();
  if (!camera) return nullptr;
  const sv::Ray ray = camera->ScreenPointToRay(sv::Input::mousePosition());
  if (!sv::Physics::Raycast(ray, hit, sv::Mathf::Infinity, sv::Physics::DefaultRaycastLayers,
                            sv::QueryTriggerInteraction::Ignore)) {
    return nullptr;
  }
  if (!hit.transform || !hit.transform->CompareTag(SuitArea::kPieceTag)) return nullptr;
  sv::GameObject* piece = hit.transform->gameObject();
  sv::Debug::Log(piece->name());
  // Looked up at the press, while the piece is still under the place it came from; OnObjectPlace
  // later empties that place.
  suitArea = piece->GetComponentInParent<SuitArea>();
  return piece;
}

void DragDrop::OnObjectPlace() {
  // A piece without a SuitArea above it has no place to empty.
  if (!suitArea) return;
  suitArea->full = false;
  suitArea->ContainedObject = CatagoryObject::empty;
}

void DragDrop::next() {
  // currentScene is 3 here, so this loads scene 5.
  sv::SceneManager::LoadScene(currentScene + 2);
  Wallet::Raise(Wallet::kCoins, Wallet::kLevelCoins);
  Wallet::Raise(Wallet::kLevelindex, 1);
  DragSortScene::Levels().Advance();
}

sv::Vector3 DragDrop::PointerAtDepth() const {
  const sv::Vector3 pointer = sv::Input::mousePosition();
  // Using the depth stored at the press keeps the piece at one distance from the camera during the
  // drag.
  return sv::Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, screenPosition.z});
}

const sv::MethodTable& DragDrop::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DragDrop>()
                                           .Add("OnObjectPlace", &DragDrop::OnObjectPlace)
                                           .Add("next", &DragDrop::next);
  return table;
}

}  // namespace hub
