#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sports/bowling/TweenFragment.h"
#include "tests/support/TestApp.h"

namespace bowling {
namespace {

// On average the piece moves at the frame's pace (twice the frame time times a draw from 0 to
// 1), so it is on its way after half its time and there by three times it, and stays there.
TEST(TweenFragment, APieceDriftsToItsTargetAndStaysThere) {
  sv::test::TestApp t(7);
  TweenFragment* piece = nullptr;
  sv::Transform* target = nullptr;
  t.LoadScene("fragments", [&](sv::Scene&) {
    target = sv::GameObject::Create("Target")->transform();
    target->SetPosition({4, 0, 0});
    piece = sv::GameObject::Create("Piece")->AddComponent<TweenFragment>();
    piece->transform()->SetPosition({0, 2, 0});
    piece->TargetPos = target;
    piece->LerpTime = 1;
  });
  t.StepSeconds(0.5f);
  const sv::Vector3 halfway = piece->transform()->position();
  EXPECT_GT(halfway.x, 0.5f);
  EXPECT_LT(halfway.x, 3.5f);
  EXPECT_NEAR(halfway.y, 2 - halfway.x / 2, 1e-4f) << "on the straight line";
  t.StepSeconds(2.5f);
  EXPECT_EQ(piece->transform()->position(), (sv::Vector3{4, 0, 0}));
}

TEST(TweenFragment, WithNoTimeToTakeThePieceIsThereAtOnce) {
  sv::test::TestApp t;
  TweenFragment* piece = nullptr;
  t.LoadScene("fragments", [&](sv::Scene&) {
    auto* target = sv::GameObject::Create("Target")->transform();
    target->SetPosition({1, 1, 1});
    piece = sv::GameObject::Create("Piece")->AddComponent<TweenFragment>();
    piece->TargetPos = target;
    piece->LerpTime = 0;
  });
  t.Step(2);
  EXPECT_EQ(piece->transform()->position(), (sv::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace bowling
