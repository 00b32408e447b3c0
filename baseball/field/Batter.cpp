/*
 * Takes the batting figure from choosing his side to letting go of the bat on the way to a base.
 * SetHandedness settles the side, which then decides the bat, the spot in the box and the
 * mirroring, so it has to run before InitPosition. A swing or bunt plays clips on the figure and
 * starts the matching motion on the bat. Update carries two countdowns: one releases the bat after
 * he sets off, the other brings the stance back after a swing.
 */
#include "baseball/field/Batter.h"

#include "baseball/field/AnimationName.h"
#include "baseball/field/Bat.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayerOutfit.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

constexpr float kSwingSpeed = 1.2f;
constexpr float kIdleReturn = 1.0f;

// Both bounds count as inside: (3, 1) is in the zone, (3.1, 2) is not.
bool InZone(const sv::Vector2& aim) { return aim.x >= 1 && aim.x <= 3 && aim.y >= 1 && aim.y <= 3; }

}  // namespace

void Batter::SetHandedness(EHandedness hand, EHandedness pitcherThrows) {
  handedness_ = hand;
  // For a switch hitter, a pitcher value other than Left, even Both, gives the left side.
  side_ = hand != EHandedness::Both ? hand
          : pitcherThrows == EHandedness::Left ? EHandedness::Right
                                                : EHandedness::Left;
  // The entry may hold no bat; swings and bunts then move the figure alone.
  bat_ = batters[side_ == EHandedness::Left ? 1 : 0].bat;
  if (bat_) bat_->SetHandedness(side_);
  if (sv::Animation* clips = Clips()) {
    if (auto* idle = clips->GetState(AnimationName::idleBatter)) idle->wrapMode = sv::WrapMode::Loop;
    clips->Play(AnimationName::idleBatter);
    for (std::string_view swing : {AnimationName::swingDown, AnimationName::swingUp}) {
      if (auto* clip = clips->GetState(swing)) {
        clip->layer = 0;
        clip->weight = 0;
      }
    }
  }
  // Cleared before the bat is taken, or a countdown left from an earlier run would drop it out of
  // his hand again.
  batDropTimer_ = 0;
  TakeBat();
}

void Batter::InitPosition(int baseIndex) {
  Runner::InitPosition(baseIndex);
  // Other bases keep the runner's placement.
  if (baseIndex != 0) return;
  transform()->SetPosition(side_ == EHandedness::Left ? FieldingManager::BatterLeftHandedPosition
                                                      : FieldingManager::BatterRightHandedPosition);
}

void Batter::TakeBat() {
  if (!batModel) return;
  // Kinematic while held, so physics doesn't pull the bat from the hand; DropBatAfter reads the
  // same flag to tell a held bat from a dropped one.
  if (auto* body = batModel->GetComponent<sv::Rigidbody>()) body->SetIsKinematic(true);
  // Entry 0's pivot serves both sides, because a left-handed batter is the same figure mirrored.
  if (sv::Transform* pivot = batters[0].batPivot.get()) {
    batModel->transform()->SetParent(pivot, false);
    batModel->transform()->SetLocalEulerAngles(batInHandEuler);
    batModel->transform()->SetLocalPosition(batInHandPosition);
    batModel->transform()->SetLocalScale(sv::Vector3::one());
  }
  batModel->SetActive(true);
}

void Batter::DropBat() {
  if (!batModel) return;
  // Unparented before physics takes over, so the falling bat no longer follows the hand.
  batModel->transform()->SetParent(nullptr, true);
  if (auto* body = batModel->GetComponent<sv::Rigidbody>()) body->SetIsKinematic(false);
}

void Batter::SetBat(const sv::MaterialPtr& material) { PaintAll(batModel.get(), material); }

void Batter::DropBatAfter(float seconds) {
  // UpdateBatDrop asks again on each frame of the run; restarting the countdown here would keep it
  // from running out.
  if (batDropTimer_ > 0) return;
  auto* body = batModel ? batModel->GetComponent<sv::Rigidbody>() : nullptr;
  // A body that is no longer kinematic means the bat is already down.
  if (body && !body->isKinematic()) return;
  batDropTimer_ = seconds;
}

void Batter::StartSwing() {
  fIdeaTime_ = kIdleReturn;
  sv::Animation* clips = Clips();
  if (!clips) return;
  clips->Stop();
  fUpWeight_ = CalculateFUpWeight(InZone(aim) ? aim : sv::Vector2(2, 2));
  // The two weights add up to 1: with fUpWeight_ at 0.7, swingDown plays at 0.7 and swingUp at
  // 0.3.
  const std::pair<std::string_view, float> blend[] = {{AnimationName::swingDown, fUpWeight_},
                                                      {AnimationName::swingUp, 1 - fUpWeight_}};
  for (const auto& [name, weight] : blend) {
    sv::AnimationState* clip = clips->GetState(name);
    if (!clip) continue;
    clip->layer = 1;
    clip->speed = kSwingSpeed;
    clip->wrapMode = sv::WrapMode::Once;
    clips->Blend(name, weight, 0);
  }
  if (bat_) {
    bat_->InitPosition();
    bat_->StartSwing();
  }
}

void Batter::StartBunt() {
  if (bat_) {
    bat_->InitPosition();
    bat_->StartBunt();
  }
  PlayAnimation(AnimationName::bunt);
}

// A batter on the left side (a switch hitter there too) is the right-handed figure mirrored;
// the number plates are mirrored back so they read right, and restored for a right-hander.
void Batter::Mirror() {
  if (!body) return;
  const float x = side_ == EHandedness::Left ? -1.0f : 1.0f;
  // The body's x scale records what was last applied, so the cap and plates are written just when
  // the side changes. The exact comparison works because the scale is set to plain 1 or -1.
  if (body->localScale().x == x) return;
  body->SetLocalScale({x, 1, 1});
  if (cap) cap->SetLocalScale({x, 1, 1});
  for (auto& plate : numberPlates) {
    if (plate) plate->SetLocalScale({1, 1, x});
  }
}

void Batter::Update() {
  Runner::Update();
  Mirror();
  UpdateBatDrop();
  UpdateStance();
}

// The bat falls a tenth of a second after he sets off for a base.
void Batter::UpdateBatDrop() {
  // Counted down before a new drop is requested below, so a fresh 0.1 s loses nothing in its first
  // frame. At 0.04 s a frame it goes 0.06, 0.02, -0.02 and the bat falls on the third update
  // after.
  if (batDropTimer_ > 0) {
    batDropTimer_ -= sv::Time::deltaTime();
    if (batDropTimer_ <= 0) {
      batDropTimer_ = 0;
      DropBat();
    }
  }
  using S = RunnerState;
  const S task = currentState.state;
  if (task == S::RunToBaseStraight || task == S::RunToBaseStraightWithSuperAcceleration ||
      task == S::RunToBaseWithRounding || task == S::GoHalfwayToBase) {
    DropBatAfter(0.1f);
  }
}

// The stance returns a second after a swing, unless he has set off.
void Batter::UpdateStance() {
  if (currentState.state != RunnerState::Idle) {
    // Cancelled, so the idle clip can't cut into the running one.
    fIdeaTime_ = 0;
    return;
  }
  // Zero and the initial -1 both mean no countdown, so the idle clip starts once, on the frame
  // that crosses zero.
  if (fIdeaTime_ <= 0) return;
  fIdeaTime_ -= sv::Time::deltaTime();
  if (fIdeaTime_ > 0) return;
  fIdeaTime_ = 0;
  if (sv::Animation* clips = Clips()) {
    if (auto* idle = clips->GetState(AnimationName::idleBatter)) idle->wrapMode = sv::WrapMode::Loop;
    clips->Play(AnimationName::idleBatter);
  }
}

}  // namespace baseball
