/*
 * Runs small scenes through the physics simulation and checks where bodies come to rest, what rays
 * hit and which contacts are recorded. A test builds its objects in the LoadScene callback and
 * keeps Ref handles that it reads once the callback has run. It then changes bodies or transforms
 * between steps and looks at the outcome. Expected heights follow from the shapes' half sizes
 * above the floor at y = 0, with slack for the solver.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/log/Debug.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;

namespace {

// A cube of side 1 around the origin: eight corners, twelve triangles.
void CubeMesh(std::vector<Vector3>& vertices, std::vector<int>& triangles) {
  vertices.clear();
  // The three bits of i choose the side on x, y and z: corner 5 is binary 101, giving (0.5, -0.5,
  // 0.5). The triangle list relies on this numbering.
  for (int i = 0; i < 8; ++i) vertices.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
  triangles = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
}

}  // namespace

TEST(Kinematic, FollowsItsTransformAndMovePositionPushesDynamicBodies) {
  TestApp t;
  Ref<Rigidbody> pusher, ball;
  t.LoadScene("push", [&](Scene&) {
    MakeFloor();
    pusher = MakeBlock("pusher", {-2, 0.5f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
    pusher->SetIsKinematic(true);
    ball = MakeBall("ball", {0, 0.5f, 0})->GetComponent<Rigidbody>();
  });
  // Ten steps without a move show that gravity does not act on a kinematic body.
  t.Step(10);
  EXPECT_EQ(pusher->transform()->position(), Vector3(-2, 0.5f, 0));
  for (int i = 1; i <= 30; ++i) {
    // Moves 0.05 per step, from -2 to -0.5. The front face ends near x = 0, where the ball's
    // centre began, so the ball must have been pushed ahead.
    pusher->MovePosition({-2 + 0.05f * i, 0.5f, 0});
    t.Step();
  }
  // The bound falls a little short of -0.5 to leave room for lag in the last move.
  EXPECT_GT(pusher->transform()->position().x, -0.6f);
  EXPECT_GT(ball->transform()->position().x, 0.2f);
  EXPECT_GT(ball->velocity().x, 0.5f);
}

TEST(Kinematic, LetGoItFallsFromRest) {
  TestApp t;
  Ref<Rigidbody> held;
  t.LoadScene("hold", [&](Scene&) {
    held = MakeBall("ball", {0, 5, 0})->GetComponent<Rigidbody>();
    held->SetIsKinematic(true);
  });
  for (int i = 0; i < 20; ++i) {
    // Carried by its transform while kinematic; the last position set is 0.1 * 19 = 1.9.
    held->transform()->SetPosition({0.1f * i, 5, 0});
    t.Step();
  }
  EXPECT_EQ(held->transform()->position().y, 5.0f);
  held->SetIsKinematic(false);
  // Set after the release, so the ball starts out with exactly this upward speed.
  held->SetVelocity({0, 2, 0});
  t.StepSeconds(0.2f);
  EXPECT_GT(held->transform()->position().y, 5.0f);
  // Still at the last x it was carried to, so no sideways speed from the carrying remains.
  EXPECT_NEAR(held->transform()->position().x, 1.9f, 1e-4);
}

TEST(Bodies, ARigidbodyAddedAtRunTimeTakesTheCollidersAndRemovedLeavesThemStatic) {
  TestApp t;
  Ref<GameObject> box;
  t.LoadScene("late", [&](Scene&) {
    MakeFloor();
    box = MakeBlock("box", {0, 3, 0}, {1, 1, 1});
  });
  t.Step(5);
  // A collider without a Rigidbody is static, so the box hangs where it was placed.
  EXPECT_EQ(box->transform()->position().y, 3.0f);
  auto* body = box->AddComponent<Rigidbody>();
  // Checked before any step: the existing collider joins the new body as soon as it is added.
  EXPECT_EQ(box->GetComponent<Collider>()->attachedRigidbody(), body);
  t.StepSeconds(0.3f);
  EXPECT_LT(box->transform()->position().y, 2.8f);
  Object::Destroy(body);
  // The height is read after this step, so a last bit of motion while the body is being removed
  // cannot upset the comparison below.
  t.Step();
  const float fallen = box->transform()->position().y;
  t.Step(10);
  EXPECT_EQ(box->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(box->transform()->position().y, fallen);
  RaycastHit hit;
  // The ray shows that the static shape stayed where the box stopped and did not return to its
  // starting height. It hits the top, half a unit above the centre.
  ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, fallen + 0.5f, 1e-3);
}

TEST(Bodies, AnExplicitCentreOfMassMakesABodyTipOver) {
  TestApp t;
  Ref<Rigidbody> upright, tipped;
  t.LoadScene("tip", [&](Scene&) {
    MakeFloor();
    upright = MakeBlock("upright", {-2, 1, 0}, {0.4f, 2, 0.4f})->AddComponent<Rigidbody>();
    tipped = MakeBlock("tipped", {2, 1, 0}, {0.4f, 2, 0.4f})->AddComponent<Rigidbody>();
    // The offset of 0.6 in local space lies well outside the half width of 0.2, so the weight
    // hangs beyond the base and turns the block over.
    tipped->SetCenterOfMass({0.6f, 0.8f, 0});
  });
  t.StepSeconds(3);
  EXPECT_NEAR(upright->transform()->position().y, 1, 0.01f);
  // On its side the centre is near 0.2, against 1 when upright.
  EXPECT_LT(tipped->transform()->position().y, 0.5f);
  EXPECT_EQ(tipped->centerOfMass(), Vector3(0.6f, 0.8f, 0));
}

TEST(Shapes, CapsulePlaneAndMeshesCarryAndStopWhatFalls) {
  TestApp t;
  Ref<GameObject> capsule, hull;
  t.LoadScene("shapes", [&](Scene&) {
    GameObject::Create("ground")->AddComponent<PlaneCollider>();
    capsule = GameObject::Create("capsule");
    capsule->transform()->SetPosition({-3, 3, 0});
    auto* c = capsule->AddComponent<CapsuleCollider>();
    c->SetRadius(0.25f);
    c->SetHeight(1.5f);
    // Axis 0 lays the capsule along x. Standing on end it would rest at half its height, 0.75, and
    // not at its radius.
    c->SetDirection(0);
    capsule->AddComponent<Rigidbody>();

    auto* shelf = GameObject::Create("shelf");
    shelf->transform()->SetPosition({3, 1, 0});
    std::vector<Vector3> quad = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // The index order matters: from corner 0, the edge to 2 crossed with the edge to 1 points
    // along +y. The quad therefore faces up, towards the falling hull.
    shelf->AddComponent<MeshCollider>()->SetMesh(quad, {0, 2, 1, 0, 3, 2});

    hull = GameObject::Create("hull");
    hull->transform()->SetPosition({3, 3, 0});
    std::vector<Vector3> v;
    std::vector<int> tri;
    CubeMesh(v, tri);
    auto* m = hull->AddComponent<MeshCollider>();
    // Unlike the fixed shelf, this mesh moves with a Rigidbody, so it is made convex.
    m->SetConvex(true);
    m->SetMesh(v, tri);
    hull->AddComponent<Rigidbody>();
  });
  t.StepSeconds(2);
  // Lying along x on the plane, the capsule rests on its radius.
  EXPECT_NEAR(capsule->transform()->position().y, 0.25f, 0.02f);
  // The hull lands on the one-sided quad a metre up.
  EXPECT_NEAR(hull->transform()->position().y, 1.5f, 0.02f);
  RaycastHit hit;
  // At x = 3.8 the ray clears the hull, which ends near 3.5, but is still under the shelf, which
  // reaches 4. It starts at 0.5 and meets the shelf at y = 1.
  ASSERT_TRUE(Physics::Raycast(Ray({3.8f, 0.5f, 0}, {0, 1, 0}), hit));
  EXPECT_EQ(hit.gameObject->name(), "shelf");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-3);
}

TEST(Shapes, AMeshWithBadTrianglesIsLoggedAndCollidesWithNothing) {
  TestApp t;
  Ref<GameObject> ball;
  t.LoadScene("bad", [&](Scene&) {
    auto* floor = GameObject::Create("floor");
    // Index 7 points past the two vertices, so no triangle can be built.
    floor->AddComponent<MeshCollider>()->SetMesh({{-1, 0, -1}, {1, 0, -1}}, {0, 1, 7});
    ball = MakeBall("ball", {0, 1, 0});
  });
  EXPECT_TRUE(Debug::Contains("no usable mesh"));
  t.StepSeconds(1);
  // The ball began at 1, above the would-be floor, and has passed straight through.
  EXPECT_LT(ball->transform()->position().y, -1);
}

TEST(Bodies, ContinuousDetectionStopsAFastBallAtAThinWall) {
  TestApp t;
  Ref<Rigidbody> discrete, continuous;
  t.LoadScene("fast", [&](Scene&) {
    // The wall is only 0.05 thick. At 150 units a second even a step of a hundredth of a second
    // covers 1.5, so a ball tested only at the ends of its steps can be before the wall in one and
    // behind it in the next.
    MakeBlock("wall", {0, 0, 5}, {20, 20, 0.05f});
    discrete = MakeBall("discrete", {-2, 0, 0}, 0.1f)->GetComponent<Rigidbody>();
    continuous = MakeBall("continuous", {2, 0, 0}, 0.1f)->GetComponent<Rigidbody>();
    continuous->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    // Both balls get the same motion without gravity, which leaves the detection mode as the
    // difference that matters.
    for (Rigidbody* b : {discrete.get(), continuous.get()}) {
      b->SetUseGravity(false);
      b->SetVelocity({0, 0, 150});
    }
  });
  t.StepSeconds(0.3f);
  EXPECT_GT(discrete->transform()->position().z, 6);
  EXPECT_LT(continuous->transform()->position().z, 5);
}

TEST(Bodies, AChildColliderMovedOnItsBodyMovesTheBodysShape) {
  TestApp t;
  Ref<GameObject> hand;
  t.LoadScene("arm", [&](Scene&) {
    auto* arm = GameObject::Create("arm");
    // The hand has no body of its own, so its collider becomes part of the arm's body; being
    // kinematic, the arm stays put under gravity.
    arm->AddComponent<Rigidbody>()->SetIsKinematic(true);
    hand = GameObject::Create("hand", arm->transform());
    hand->transform()->SetLocalPosition({1, 0, 0});
    hand->AddComponent<SphereCollider>()->SetRadius(0.2f);
  });
  const Ray down({3, 5, 0}, {0, -1, 0});
  // The ray comes down at x = 3 while the hand is still at x = 1.
  EXPECT_FALSE(Physics::Raycast(down));
  hand->transform()->SetLocalPosition({3, 0, 0});
  // The child's new place is put to the test only after a step, and the arm itself never moves.
  t.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  // A hit names both owners: the collider's object is the child, the rigidbody's is the parent.
  EXPECT_EQ(hit.collider->gameObject(), hand.get());
  EXPECT_EQ(hit.rigidbody->gameObject()->name(), "arm");
  // The ray starts at 5 and the sphere's top is at its radius, 0.2.
  EXPECT_NEAR(hit.distance, 4.8f, 1e-3);
}

// A body of two child boxes resting on a floor, with a probe of its contacts.
struct Crate {
  Ref<GameObject> root;
  Ref<GameObject> lid;
};

Crate MakeCrate(std::vector<std::string>* journal) {
  MakeFloor()->AddComponent<StepCounter>();
  auto* root = GameObject::Create("crate");
  root->transform()->SetPosition({0, 0.5f, 0});
  root->AddComponent<Rigidbody>();
  root->AddComponent<ContactLog>(journal);
  auto* base = GameObject::Create("base", root->transform());
  base->AddComponent<BoxCollider>();
  auto* lid = GameObject::Create("lid", root->transform());
  lid->transform()->SetLocalPosition({0, 1, 0});
  lid->AddComponent<BoxCollider>();
  return {root, lid};
}

TEST(Bodies, SettingsAndScalesChangedEveryStepKeepTheBodyAndItsContacts) {
  TestApp t;
  std::vector<std::string> journal;
  Crate crate;
  t.LoadScene("crate", [&](Scene&) { crate = MakeCrate(&journal); });
  t.StepSeconds(1);
  auto* body = crate.root->GetComponent<Rigidbody>();
  for (int i = 0; i < 30; ++i) {
    // Alternating constraints, mass and sleep threshold makes each of these calls a real change,
    // while the detection mode repeats the same value. None of them may rebuild the body in a way
    // that drops its contacts.
    body->SetConstraints(i % 2 ? RigidbodyConstraints::FreezeRotation : RigidbodyConstraints::None);
    body->SetMass(1 + i % 2);
    body->SetSleepThreshold(0.005f + 0.001f * (i % 2));
    body->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
    t.Step();
  }
  for (int i = 0; i < 30; ++i) {
    // Grows the lid from 1 to 1.29 in small steps, so its shape changes while the crate rests.
    crate.lid->transform()->SetLocalScale(Vector3::one() * (1 + 0.01f * i));
    t.Step();
  }
  // One landing, never broken off and made again.
  EXPECT_EQ(Changes(journal).size(), 1u) << ::testing::PrintToString(Changes(journal));
  EXPECT_NEAR(crate.root->transform()->position().y, 0.5f, 0.01f);

  // The lid is twice as wide as before, as a box made at that size would be, and weighs four
  // times the base.
  crate.lid->transform()->SetLocalScale({2, 1, 2});
  // The new scale is followed by a step before the ray and the mass centre are checked.
  t.Step();
  RaycastHit hit;
  // At x = 0.9 the ray misses the base, half width 0.5, and can only meet the widened lid, half
  // width 1. The lid's top is 1 + 0.5 above the root.
  ASSERT_TRUE(Physics::Raycast(Ray({0.9f, 5, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "lid");
  EXPECT_NEAR(hit.point.y - crate.root->transform()->position().y, 1.5f, 0.01f);
  // Mass follows volume: the base counts 1 at height 0 and the lid 4 at height 1, so the centre is
  // 4 / 5.
  EXPECT_NEAR(body->centerOfMass().y, 0.8f, 0.01f);
}
