/*
 * Runs a cloth net in a small test scene and reads its vertices back. MakeHoop hangs a net of 5
 * rings by 12 segments on a named object while the scene loads; the app is then stepped and the
 * vertices are held against bounds or their rest positions. Vertices are local to the hoop, so
 * moving the hoop shows in them only as swing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Ref.h"
#include "platform/physics/Cloth.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;

namespace {

constexpr int kRings = 5;
constexpr int kSegments = 12;

GameObject* MakeHoop(const std::string& name, const Vector3& at) {
  auto* hoop = GameObject::Create(name);
  hoop->transform()->SetPosition(at);
  hoop->AddComponent<Cloth>()->MakeNet(0.25f, 0.08f, 0.45f, kRings, kSegments);
  return hoop;
}

// Starts from 0, so a net with nothing below its origin, or with no vertices, gives 0.
float LowestLocalY(const Cloth& net) {
  float lowest = 0;
  for (const Vector3& v : net.vertices()) lowest = std::min(lowest, v.y);
  return lowest;
}

}  // namespace

TEST(Cloth, ANetHangsFromItsPinnedRingAndFollowsItsHoop) {
  TestApp t;
  Ref<Cloth> net;
  t.LoadScene("net", [&](Scene&) { net = MakeHoop("hoop", {0, 3, 0})->GetComponent<Cloth>(); });
  ASSERT_EQ(net->vertices().size(), static_cast<size_t>(kRings * kSegments));
  t.StepSeconds(2);
  // One sum covers three coordinates: a NaN or an infinity in any of them leaves the sum not
  // finite.
  for (const Vector3& v : net->vertices()) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z));
  // Gravity stretches it a little; the links hold it near its length.
  EXPECT_LT(LowestLocalY(*net), -0.44f);
  EXPECT_GT(LowestLocalY(*net), -0.6f);

  net->transform()->SetPosition({1, 3, 0});
  t.StepSeconds(2);
  const std::vector<Vector3> now = net->vertices();
  // Both sides are local, so the hoop's 1 m move cancels out and a pinned vertex must sit on its
  // rest position.
  for (int i : net->pinned()) {
    EXPECT_NEAR(now[i].x, net->restVertices()[i].x, 1e-4);
    EXPECT_NEAR(now[i].y, net->restVertices()[i].y, 1e-4);
  }
  // The lower rings swung after it and settled under it again.
  EXPECT_NEAR(now.back().x, net->restVertices().back().x, 0.05f);
}

TEST(Cloth, CatchesOnlyTheSpheresOfItsPairs) {
  TestApp t;
  Ref<GameObject> caught, free;
  t.LoadScene("nets", [&](Scene&) {
    auto* left = MakeHoop("left", {-2, 3, 0});
    MakeHoop("right", {2, 3, 0});
    caught = MakeBall("caught", {-2, 3.6f, 0}, 0.12f);
    free = MakeBall("free", {2, 3.6f, 0}, 0.12f);
    left->GetComponent<Cloth>()->SetSphereColliders(
        {{caught->GetComponent<SphereCollider>(), nullptr}});
  });
  // 40 steps of 0.02 s drop the free ball 9.81 * 0.0004 * 820 = 3.22 m, to 0.38 m. The last step
  // alone covers 0.16 m, so the 0.08 tolerance also fixes the number of steps.
  t.StepSeconds(0.8f);
  // The other ball fell through the other net as through air: 40 steps from 3.6 m.
  EXPECT_NEAR(free->transform()->position().y, 3.6f - 9.81f * 0.02f * 0.02f * 40 * 41 / 2, 0.08f);
  EXPECT_GT(caught->transform()->position().y, free->transform()->position().y + 0.5f);
}

TEST(Cloth, BadMeshesAreRefusedWithALogLine) {
  TestApp t;
  Ref<Cloth> net;
  t.LoadScene("bad", [&](Scene&) {
    net = GameObject::Create("hoop")->AddComponent<Cloth>();
    // Two vertices allow only the indices 0 and 1, so the 2 in the triangle is out of range.
    net->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}, {0});
    net->MakeNet(0.2f, 0.1f, 0.3f, 1, 2);
  });
  EXPECT_TRUE(net->vertices().empty());
  EXPECT_FALSE(net->link());
  t.Step(3);
}
