/*
 * Checks a Batter on a figure assembled in code, with no match around it. Each test builds the
 * scene, picks a batting side with SetHandedness, then starts a swing, a bunt or a queue of
 * running tasks and steps the app's clock. Results are read from the animation states, from the
 * active Bat and from the bat model's parent, which is a pivot while the bat is in hand and null
 * once it has fallen. The timed checks sit on either side of the moment an event is due, so the
 * step lengths and the delays have to be changed together.
 */
#include <gtest/gtest.h>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Bat.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldClips.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestApp.h"

using baseball::AnimationName;
using baseball::Batter;
using baseball::EHandedness;

namespace {

// Plain pointers to what Build made; the scene keeps the objects, so they are of use while the
// TestApp that loaded it is alive.
struct AtThePlate {
  Batter* batter = nullptr;
  sv::Animation* clips = nullptr;
  sv::GameObject* batModel = nullptr;
  sv::Transform* plate = nullptr;
};

// The loader lambda fills `at` by reference, so LoadScene has to run it before it returns; the
// copy handed back would otherwise hold null pointers.
AtThePlate Build(sv::test::TestApp& app) {
  AtThePlate at;
  app.LoadScene("plate", [&](sv::Scene&) {
    sv::Figure& figure = sv::Figure::Create("Batter");
    at.clips = figure.gameObject()->AddComponent<sv::Animation>();
    // With automatic play off, a clip found playing is one that was started by a call.
    at.clips->playAutomatically = false;
    baseball::FieldClips::AddTo(*at.clips);
    at.batter = figure.gameObject()->AddComponent<Batter>();
    // Index 0 is the right-handed side and index 1 the left-handed one; the tests look bats up by
    // the same order.
    for (int side = 0; side < 2; ++side) {
      auto* pivot = sv::GameObject::Create(side == 0 ? "pivotR" : "pivotL", figure.transform());
      at.batter->batters[side] = {pivot->AddComponent<baseball::Bat>(), pivot->transform()};
    }
    at.batModel = sv::GameObject::Create("bat");
    at.batModel->AddComponent<sv::Rigidbody>();
    at.batter->batModel = at.batModel;
    at.batter->body = figure.transform();
    // A child of the figure, so it takes on the figure's mirroring and needs a flip of its own to
    // stay readable.
    at.plate = sv::GameObject::Create("number", figure.transform())->transform();
    at.batter->numberPlates[0] = at.plate;
  });
  return at;
}

}  // namespace

TEST(Batter, SidesBoxesAndMirroring) {
  sv::test::TestApp app;
  AtThePlate at = Build(app);
  // The third column is the expected side: a switch hitter bats opposite the pitcher's hand, so
  // Both against Right gives Left. The last column is the expected scale sign.
  const struct { EHandedness hand, pitcher, side; float mirror; } cases[] = {
      {EHandedness::Right, EHandedness::Right, EHandedness::Right, 1},
      {EHandedness::Left, EHandedness::Right, EHandedness::Left, -1},
      {EHandedness::Both, EHandedness::Right, EHandedness::Left, -1},
      {EHandedness::Both, EHandedness::Left, EHandedness::Right, 1},
  };
  for (const auto& c : cases) {
    at.batter->SetHandedness(c.hand, c.pitcher);
    at.batter->InitPosition(0);
    app.Step();
    const bool left = c.side == EHandedness::Left;
    EXPECT_EQ(at.batter->BattingSide(), c.side);
    EXPECT_EQ(at.batter->bat(), at.batter->batters[left ? 1 : 0].bat.get());
    EXPECT_EQ(at.batter->bat()->handednessMultiplier(), left ? -1 : 1);
    EXPECT_EQ(at.batter->transform()->position(),
              left ? baseball::FieldingManager::BatterLeftHandedPosition
                   : baseball::FieldingManager::BatterRightHandedPosition);
    // A left-hander is the right-handed figure with its x scale negated, so one set of clips
    // serves both sides.
    EXPECT_EQ(at.batter->transform()->localScale().x, c.mirror);
    // The plates read right on a mirrored batter and are restored for a right-hander.
    EXPECT_EQ(at.plate->localScale().z, c.mirror);
    EXPECT_TRUE(at.clips->IsPlaying(AnimationName::idleBatter));
  }
}

TEST(Batter, SwingBlendsByPitchHeightAndReturnsToTheStance) {
  sv::test::TestApp app;
  AtThePlate at = Build(app);
  at.batter->SetHandedness(EHandedness::Right);
  // Aims (2, 2) and (0, 4) both sum to 4 and share the weight 0.713, while (1, 1) sums to 2 and
  // gets 0.177. The upward swing takes the rest, 0.287 and 0.823.
  const struct { float x, y, down; } aims[] = {{2, 2, 0.713f}, {0, 4, 0.713f}, {1, 1, 0.177f}};
  for (const auto& a : aims) {
    at.batter->aim = {a.x, a.y};
    // No step runs between the swings, so the weights and playing clips are those StartSwing sets
    // at once, also when it interrupts an earlier swing.
    at.batter->StartSwing();
    EXPECT_NEAR(at.clips->GetState(AnimationName::swingDown)->weight, a.down, 1e-3);
    EXPECT_NEAR(at.clips->GetState(AnimationName::swingUp)->weight, 1 - a.down, 1e-3);
    EXPECT_EQ(at.clips->GetState(AnimationName::swingUp)->layer, 1);
    EXPECT_TRUE(at.clips->IsPlaying(AnimationName::swingDown));
    EXPECT_TRUE(at.clips->IsPlaying(AnimationName::swingUp));
    EXPECT_FALSE(at.clips->IsPlaying(AnimationName::idleBatter));
  }
  // Counted from the last of the three swings; 1.1 seconds is long enough for it to finish and
  // hand back to the idle clip.
  app.StepSeconds(1.1f);
  EXPECT_TRUE(at.clips->IsPlaying(AnimationName::idleBatter));
  EXPECT_FLOAT_EQ(at.batter->bat()->CurrentAngle(), at.batter->bat()->endAngle);
}

TEST(Batter, BuntHoldsTheBatAndTheBatDropsWhenHeRuns) {
  sv::test::TestApp app;
  AtThePlate at = Build(app);
  at.batter->SetHandedness(EHandedness::Right);
  // Choosing a side also puts the model in hand: it hangs from the pivot, and its body is
  // kinematic so that physics does not pull it away.
  EXPECT_EQ(at.batModel->transform()->parent(), at.batter->batters[0].batPivot.get());
  EXPECT_TRUE(at.batModel->GetComponent<sv::Rigidbody>()->isKinematic());
  at.batter->StartBunt();
  EXPECT_TRUE(at.clips->IsPlaying(AnimationName::bunt));
  EXPECT_FLOAT_EQ(at.batter->bat()->Duration(), 10);
  EXPECT_FLOAT_EQ(at.batter->bat()->CurrentAngle(), at.batter->bat()->buntAngle);

  // Due at 0.1 seconds: the checks fall at 0.05, still in hand, and at 0.15, dropped.
  at.batter->DropBatAfter(0.1f);
  app.StepSeconds(0.05f);
  EXPECT_NE(at.batModel->transform()->parent(), nullptr);
  app.StepSeconds(0.1f);
  EXPECT_EQ(at.batModel->transform()->parent(), nullptr);
  EXPECT_FALSE(at.batModel->GetComponent<sv::Rigidbody>()->isKinematic());
  at.batter->SetHandedness(EHandedness::Left);  // the next at-bat takes it back in hand
  // The model hangs from pivot 0 for a left-hander too, although bat() then gives the Bat of side
  // 1.
  EXPECT_EQ(at.batModel->transform()->parent(), at.batter->batters[0].batPivot.get());
}

TEST(Batter, TheBatFallsJustAfterHeSetsOffOrWhenHeWalksOff) {
  sv::test::TestApp app;
  AtThePlate at = Build(app);
  baseball::PlayBoard::batter = at.batter;
  auto held = [&] { return at.batModel->transform()->parent() != nullptr; };
  at.batter->SetHandedness(EHandedness::Right);
  at.batter->InitPosition(0);
  // A walk: he waits, then runs to first; the bat goes a tenth of a second into the run.
  at.batter->QueueDelay(0.5f);
  at.batter->QueueRunToBase(1, false, false, true);
  app.StepSeconds(0.5f);
  EXPECT_TRUE(held());
  // Waiting for the run itself to begin makes the next two steps count from its first moment, not
  // from when it was queued.
  ASSERT_TRUE(app.StepUntil([&] {
    return at.batter->currentState.state == baseball::Runner::RunnerState::RunToBaseStraight;
  }, 0.5f));
  app.StepSeconds(0.05f);
  EXPECT_TRUE(held());
  app.StepSeconds(0.1f);
  EXPECT_FALSE(held());
  EXPECT_FALSE(at.batModel->GetComponent<sv::Rigidbody>()->isKinematic());

  // Struck out: he keeps the bat until he walks off.
  at.batter->SetHandedness(EHandedness::Right);
  at.batter->InitPosition(0);
  // The wait ends at 1 second: at 0.9 he still holds the bat, at 1.1 he is walking off, the bat is
  // down and he no longer counts as the batter.
  at.batter->QueueDelay(1);
  at.batter->QueueReturnToBenchBatter();
  app.StepSeconds(0.9f);
  EXPECT_TRUE(held());
  app.StepSeconds(0.2f);
  EXPECT_FALSE(held());
  EXPECT_FALSE(at.batter->isBatter);
}
