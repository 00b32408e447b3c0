/*
 * Keeps the score of a court driven by the shooting code's static events. A shot raises the shot
 * count; a goal or a miss updates the label and moves the shooter to the next spot, which keeps
 * the round going. The subscriptions last from OnEnable to OnDisable, since the events are shared
 * and the callbacks hold `this`. Start readies the shooter before its first placing.
 */
#include "devscenes/SuiteCourtPlay.h"

#include <array>
#include <string>

#include "basketball/suite/court/PlusScoreText.h"
#include "basketball/suite/court/ShootTest.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace devscenes {
namespace {

// Straight in front, then from the right and from the left, farther each time.
constexpr std::array<suite::ShootPoint, 3> kRound{{{0, 3.2f}, {-25, 4.4f}, {30, 5.4f}}};

const char* Kind(suite::GoalType type) {
  switch (type) {
    case suite::GoalType::CLEAR:
      return "Swish!";
    case suite::GoalType::HOOP:
      return "Off the board!";
    case suite::GoalType::NORMAL:
      break;
  }
  return "Off the ring!";
}

}  // namespace

void SuiteCourtPlay::OnEnable() {
  suite::ShootBase::EventShoot.Subscribe(this, [this](suite::ShootBase*) { ++shots_; });
  suite::ShootBase::EventOnGoal.Subscribe(this, [this](suite::GoalType type, suite::ShootBase*) {
    ++goals_;
    // The goal is counted first, so that the label already includes it.
    Show(Kind(type));
    Pop(type);
    Next();
  });
  suite::ShootBase::EventOnFail.Subscribe(this, [this](suite::ShootBase*) {
    Show("Missed");
    Next();
  });
}

void SuiteCourtPlay::OnDisable() {
  suite::ShootBase::EventShoot.Unsubscribe(this);
  suite::ShootBase::EventOnGoal.Unsubscribe(this);
  suite::ShootBase::EventOnFail.Unsubscribe(this);
}

void SuiteCourtPlay::Start() {
  if (!shooter) return;
  shooter->Init();
  shooter->OnGameStart(true);
  Show("Swipe up to shoot");
  Next();
}

void SuiteCourtPlay::Next() {
  // The remainder makes the round repeat: positions 0, 1 and 2 use the three entries, and 3 is
  // back at the first.
  const suite::ShootPoint at = kRound[position_ % kRound.size()];
  ++position_;
  shooter->ResetPos(at.angle, at.z);
}

void SuiteCourtPlay::Pop(suite::GoalType type) {
  if (!plus) return;
  const int kind = static_cast<int>(type);
  plus->SetScore(suite::PlusScoreText::PointsText(type == suite::GoalType::CLEAR ? 3 : 2), kind);
  plus->SetDesc(Kind(type), kind);
  // Switched off first, so that a pop-up still showing from the last goal is enabled anew.
  plus->gameObject()->SetActive(false);
  plus->gameObject()->SetActive(true);
}

void SuiteCourtPlay::Show(const char* last) {
  if (!label) return;
  label->SetText(std::to_string(goals_) + " / " + std::to_string(shots_) + "   " + last);
}

}  // namespace devscenes
