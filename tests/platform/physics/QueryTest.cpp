/*
 * Checks what rays, spheres and boxes find in a small scene, how layer masks and trigger settings
 * filter it, and how a pointer press becomes mouse callbacks on colliders. The query tests share
 * BuildWalls, whose three objects stand one behind another along kAlongZ, so a filter that drops
 * one reveals the next. The pointer tests use the PointerScene fixture, where a ray provider turns
 * screen positions into rays and Clicks components write what they hear into one journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Pointer.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Three walls across the +z axis: a trigger at z 2, a box on layer 8 at z 4, a body at z 6.
struct Walls {
  Ref<GameObject> trigger, near, body;
};

// Along the ray the front faces are at z 1.9 (2 - 0.1), 3.9 (4 - 0.1) and 5.5 (6 less the ball's
// radius of 0.5). The distances in the tests below come from these.
Walls BuildWalls(TestApp& t) {
  Walls w;
  t.LoadScene("walls", [&](Scene&) {
    w.trigger = MakeBlock("trigger", {0, 0, 2}, {4, 4, 0.2f}, true);
    w.near = MakeBlock("near", {0, 0, 4}, {4, 4, 0.2f});
    w.near->SetLayer(8);
    w.body = MakeBall("body", {0, 0, 6});
    w.body->GetComponent<Rigidbody>()->SetIsKinematic(true);
  });
  return w;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->gameObject()->name());
  return names;
}

// Starts at the origin with a unit direction, so the distance of a hit equals its z.
const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

}  // namespace

TEST(Raycast, ReportsTheNearestHitWithItsPointNormalAndOwners) {
  TestApp t;
  Walls w = BuildWalls(t);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
  EXPECT_EQ(hit.collider->gameObject(), w.trigger.get());
  EXPECT_NEAR(hit.distance, 1.9f, 1e-3);
  EXPECT_NEAR(hit.point.z, 1.9f, 1e-3);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4);
  EXPECT_FALSE(hit.rigidbody);

  // The mask leaves out the box on layer 8 and the next argument leaves out the trigger, so the
  // ray reaches the ball at 5.5. The last check stops at length 5, short of it.
  const int solidDefault = LayerMask::GetMask({"Default"});
  const auto noTriggers = QueryTriggerInteraction::Ignore;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, 100, solidDefault, noTriggers));
  EXPECT_EQ(hit.gameObject.get(), w.body.get());
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3);
  EXPECT_EQ(hit.rigidbody.get(), w.body->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform.get(), w.body->transform());
  EXPECT_FALSE(Physics::Raycast(kAlongZ, hit, 5, solidDefault, noTriggers));
}

struct MaskCase {
  const char* name;
  int mask;
  QueryTriggerInteraction triggers;
  // Counts just when triggers is UseGlobal; Ignore and Collide override it, which the
  // TriggersIgnored and TriggersForced cases show by setting it the opposite way.
  bool globalTriggers;
  const char* first;  // the first object hit, "" for none
};

class RayFilters : public ::testing::TestWithParam<MaskCase> {};

TEST_P(RayFilters, LayersAndTriggersDecideWhatTheRaySees) {
  const MaskCase& c = GetParam();
  TestApp t;
  BuildWalls(t);
  // Set after BuildWalls because loading a scene puts this setting back to the project's value.
  Physics::SetQueriesHitTriggers(c.globalTriggers);
  RaycastHit hit;
  const bool found = Physics::Raycast(kAlongZ, hit, Mathf::Infinity, c.mask, c.triggers);
  // The collider is read just when something was hit; a miss compares as an empty name.
  EXPECT_EQ(found ? hit.collider->gameObject()->name() : "", c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayFilters,
    ::testing::Values(
        MaskCase{"Default", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "trigger"},
        MaskCase{"TriggersIgnored", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "near"},
        MaskCase{"TriggersOffGlobally", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, "near"},
        MaskCase{"TriggersForced", Physics::AllLayers, QueryTriggerInteraction::Collide, false, "trigger"},
        MaskCase{"OnlyLayer8", 1 << 8, QueryTriggerInteraction::UseGlobal, true, "near"},
        MaskCase{"NoLayer", 0, QueryTriggerInteraction::UseGlobal, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, TheIgnoreRaycastLayerIsOutOfTheDefaultMask) {
  TestApp t;
  Walls w = BuildWalls(t);
  w.trigger->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
  EXPECT_EQ(hit.gameObject->name(), "near");
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, 100, Physics::AllLayers));
  EXPECT_EQ(hit.gameObject->name(), "trigger");
}

TEST(Raycast, AllHitsComeNearestFirst) {
  TestApp t;
  BuildWalls(t);
  std::vector<std::string> names;
  for (const RaycastHit& h : Physics::RaycastAll(kAlongZ)) names.push_back(h.gameObject->name());
  EXPECT_THAT(names, ElementsAre("trigger", "near", "body"));
  EXPECT_TRUE(Physics::RaycastAll(kAlongZ, 1).empty());
}

// No step runs between the changes and the queries, so the queries themselves must pick up the new
// transforms. The trigger's face moves to 3 - 0.1 = 2.9; the box grows to a depth of 0.2 * 10 = 2,
// which brings its face to 4 - 1 = 3.
TEST(Raycast, SeesTransformsMovedByHandAndScaledAtOnce) {
  TestApp t;
  Walls w = BuildWalls(t);
  w.trigger->transform()->SetPosition({0, 0, 3});
  w.near->transform()->SetLocalScale({1, 1, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
  EXPECT_NEAR(hit.distance, 2.9f, 1e-3);
  ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, 100, 1 << 8));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3);
}

TEST(Overlap, SphereAndBoxFindWhatTheyTouch) {
  TestApp t;
  BuildWalls(t);
  // The sphere covers z 1.8 to 4.2 and so reaches both blocks but not the ball at 5.5. With radius
  // 0.5 it covers 2.5 to 3.5, the gap between them.
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3}, 1.2f)), UnorderedElementsAre("trigger", "near"));
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3}, 1.2f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              ElementsAre("near"));
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3}, 0.5f)), ElementsAre());
  // The size is given as half extents: 5 - 1.2 = 3.8 to 6.2 takes in the box and the ball. The
  // mask 1 in the next check is layer 0 alone, which drops the box on layer 8.
  EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 5}, {0.2f, 0.2f, 1.2f})),
              UnorderedElementsAre("near", "body"));
  EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 5}, {0.2f, 0.2f, 1.2f}, Quaternion::identity(), 1)),
              ElementsAre("body"));
}

TEST(Overlap, AColliderKnowsItsWorldBounds) {
  TestApp t;
  Walls w = BuildWalls(t);
  const Bounds b = w.near->GetComponent<Collider>()->bounds();
  EXPECT_NEAR(b.center.z, 4, 1e-4);
  EXPECT_NEAR(b.extents.x, 2, 1e-4);
  EXPECT_NEAR(b.extents.z, 0.1f, 1e-4);
  // A quarter turn about y swaps the x and z extents, so z goes from 0.1 to 2, again without a
  // step in between.
  w.near->transform()->SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(w.near->GetComponent<Collider>()->bounds().extents.z, 2, 1e-4);
}

TEST(LayerNames, NamedLayersMakeMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("nowhere"), -1);
  LayerMask::SetLayerName(9, "CollisionFoulWall");
  EXPECT_EQ(LayerMask::LayerToName(9), "CollisionFoulWall");
  // An unknown name adds no bit to the mask, although NameToLayer gives -1 for it.
  EXPECT_EQ(LayerMask::GetMask({"Default", "CollisionFoulWall", "nowhere"}), (1 << 0) | (1 << 9));
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

namespace {

// Records the pointer callbacks it gets.
struct Clicks : Component {
  static constexpr std::string_view kClassName = "Clicks";
  explicit Clicks(std::vector<std::string>* journal) : journal(journal) {}
  void OnMouseDown() override { Note("Down"); }
  void OnMouseDrag() override { Note("Drag"); }
  void OnMouseUp() override { Note("Up"); }
  void OnMouseUpAsButton() override { Note("UpAsButton"); }
  // Repeats of the last entry are dropped, so a drag reported over many frames is written once and
  // the expected journals don't depend on the number of frames.
  void Note(const char* what) {
    if (journal->empty() || journal->back() != gameObject()->name() + "." + what) {
      journal->push_back(gameObject()->name() + "." + what);
    }
  }
  std::vector<std::string>* journal;
};

// A camera stand-in looking along +z: screen pixel (x, y) is world (x / 100, y / 100).
class PointerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pixel (100, 100) becomes a ray through (1, 1), the middle of the left block, which spans x
    // 0.5 to 1.5. The right block spans 2.5 to 3.5, so pixel 200 falls in the gap and pixel 300 on
    // the right block.
    Pointer::SetRayProvider([](Vector2 s) { return Ray({s.x / 100, s.y / 100, -10}, {0, 0, 1}); });
    t.LoadScene("buttons", [&](Scene&) {
      MakeBlock("left", {1, 1, 0}, {1, 1, 1})->AddComponent<Clicks>(&journal);
      MakeBlock("right", {3, 1, 0}, {1, 1, 1})->AddComponent<Clicks>(&journal);
    });
  }
  // Both settings are static and would otherwise carry over into the next test.
  void TearDown() override {
    Pointer::SetRayProvider(nullptr);
    Pointer::SetOverUI(false);
  }
  // Declared before the app so that it is destroyed after it: the Clicks components hold a pointer
  // to it.
  std::vector<std::string> journal;
  TestApp t;
};

}  // namespace

TEST_F(PointerScene, ATapOnAColliderIsDownUpAsButtonAndUp) {
  t.Tap({100, 100});
  EXPECT_THAT(journal, ElementsAre("left.Down", "left.Drag", "left.UpAsButton", "left.Up"));
}

// The press stays with the left block: it gets the release even though the pointer is then over
// the right one, which hears nothing.
TEST_F(PointerScene, APressDraggedOffGoesOnDraggingAndIsNoButtonPress) {
  t.Press({100, 100});
  t.Drag({200, 100});
  t.Drag({300, 100});
  t.Release({300, 100});
  EXPECT_THAT(journal, ElementsAre("left.Down", "left.Drag", "left.Up"));
}

// Stands in for a UI event system that has the pointer over one of its elements.
struct ClaimingUi : EngineSystem {
  static constexpr SystemSlot kSlot = SystemSlot::CanvasEvents;
  bool claim = true;
  void PointerEvents() override { Pointer::SetOverUI(claim); }
};

TEST_F(PointerScene, NothingHappensOverTheUiOrOverEmptySpace) {
  auto& ui = t.app().System<ClaimingUi>();
  t.Tap({100, 100});
  // With the claim lifted, the next tap tests empty space instead: pixel (500, 500) is world (5,
  // 5), outside both blocks. The last tap is on the left block but has no provider to make a ray.
  ui.claim = false;
  t.Tap({500, 500});
  EXPECT_TRUE(journal.empty());
  Pointer::SetRayProvider(nullptr);
  t.Tap({100, 100});
  EXPECT_TRUE(journal.empty());
}
