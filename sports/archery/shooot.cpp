/*
 * Turns holding and releasing "Fire1" into a draw and a shot. Hold zooms the aim camera, starts
 * the draw and notes startTime; Release measures the time held and calls Shoot, which creates the
 * arrow and hands it the cameras and this object. isShooting then blocks new draws until the arrow
 * or targetRange clears it. The static counters are filled in Start and changed by arrowScript.
 */
#include "sports/archery/shooot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "sports/archery/ArrowProjectile.h"
#include "sports/archery/ScoresManager.h"
#include "sports/archery/arrowScript.h"

namespace archery {

int shooot::AvlblMoves = 0;
int shooot::hittedTargets = 0;
int shooot::TragetNo = 0;

void shooot::Start() {
  NoOfTarget = static_cast<int>(sv::GameObject::FindGameObjectsWithTag("Target").size());
  isShooting = isDrawingBow = false;
  fovAkt = fovMax;
  if (arrowCam) arrowCam->SetEnabled(false);
  if (aimCam) aimCam->SetEnabled(false);
  if (crossHair) crossHair->SetActive(false);
  startTime = endTime = 0;
  // Switches the aim camera, turned off above, back on and sets gameState to game, without which
  // Update does nothing.
  setLevel(1);
  // The counters are static and outlive a scene, so a new round has to overwrite what the last one
  // left.
  AvlblMoves = NoOfMoves;
  hittedTargets = 0;
  TragetNo = NoOfTarget;
  const int bow = sv::Prefs::GetInt(kBowKey);
  BowSelector(bow);
  sv::Debug::Log(std::to_string(bow));
}

void shooot::setLevel(int number) {
  gameState = GameStates::game;
  level = number;
  if (aimCam) aimCam->SetEnabled(true);
}

// Shows bow model `bow` of the aim camera; a number naming no model shows none.
void shooot::BowSelector(int bow) {
  if (!aimCam) return;
  sv::Transform& holder = *aimCam->transform();
  bowModel_ = nullptr;
  for (int i = 0; i < holder.childCount(); ++i) {
    holder.GetChild(i)->gameObject()->SetActive(i == bow);
    if (i == bow) bowModel_ = holder.GetChild(i);
  }
  // The rest position is noted once per selection; ShowDraw adds its wobble to it, so the sway
  // does not pile up from frame to frame.
  if (bowModel_) bowRest_ = bowModel_->localPosition();
}

void shooot::ShowDraw(float draw) {
  if (!bowModel_) return;
  const float wobble = draw > 0 ? kSway * std::sin(sv::Time::time() * 9) : 0;
  bowModel_->SetLocalPosition(bowRest_ + sv::Vector3{wobble, wobble / 2, 0});
  if (sv::Transform* string = bowModel_->Find("String")) {
    sv::Vector3 at = string->localPosition();
    // A slack string rests at z = -0.1; half a draw gives -0.1 - 0.5 * 0.5 = -0.35 and a full one
    // -0.6.
    at.z = -0.1f - kStringPull * draw;
    string->SetLocalPosition(at);
  }
}

void shooot::Update() {
  if (gameState != GameStates::game) return;
  Release();
  Hold();
}

void shooot::Release() {
  if (!sv::Input::GetButtonUp("Fire1") || isShooting || ScoresManager::isGameOver ||
      ScoresManager::isPaused) {
    return;
  }
  endTime = sv::Time::time();
  isDrawingBow = false;
  ShowDraw(0);
  if (endTime - startTime > kShortestDraw) Shoot();
  if (crossHair) crossHair->SetActive(false);
}

void shooot::Shoot() {
  if (!aimCam) return;
  const sv::Vector3 e = aimCam->transform()->localEulerAngles();
  // The same conversion as in arrowScript::shootArrow, so the arrow already faces the way it will
  // fly.
  const sv::Quaternion facing = sv::Quaternion::Euler(0, e.y - 90, 360 - e.x);
  arrowGO = sv::Templates::Instantiate(arrow.name, aimCam->transform()->position(), facing);
  if (!arrowGO) return;
  // WaterBallScript, targetHit and targetRange recognise an arrow by this exact name.
  arrowGO->SetName("Arrow");
  if (auto* flight = arrowGO->GetComponent<arrowScript>()) {
    flight->shootArrow(e.x, e.y, e.z);
    flight->setCam(arrowCam.get(), true);
    flight->mainCam = aimCam;
    flight->windSpeed = windSpeed;
    // The arrow reaches this bow through gameManager; without it, it would ignore its contacts and
    // could not free the bow.
    flight->gameManager = gameObject();
  }
  if (auto* clips = bowModel_ ? bowModel_->gameObject()->GetComponent<sv::Animation>() : nullptr) {
    clips->Play(ArrowProjectile::kReleaseClip);
  }
  // Set after the arrow exists: had instantiation failed, nothing would be in flight to clear it
  // again.
  isShooting = true;
  fovAkt = fovMax;
  aimCam->fieldOfView = fovMax;
}

void shooot::Hold() {
  if (!sv::Input::GetButton("Fire1") || ScoresManager::isGameOver || ScoresManager::isPaused) return;
  // With the default limits, 60 down to 45 at 0.5 a frame, the full zoom takes 30 frames.
  fovAkt = std::clamp(fovAkt - kZoomStep, fovMin, fovMax);
  if (aimCam) aimCam->fieldOfView = fovAkt;
  // Draw is the share of the zoom covered: at a field of view of 52.5 it is 7.5 / 15 = 0.5.
  if (isDrawingBow) ShowDraw((fovMax - fovAkt) / (fovMax - fovMin));
  // The steps below run once per draw. While an arrow flies, holding zooms the view but starts no
  // draw and no timing.
  if (isDrawingBow || isShooting) return;
  isDrawingBow = true;
  startTime = sv::Time::time();
  if (crossHair) crossHair->SetActive(true);
  if (StartGame) StartGame->SetActive(false);
}

}  // namespace archery
