/*
 * Pins the order in which the engine calls its hooks within a frame. Routines, tweens, the clip
 * and the component and system hooks all append a name to one shared journal, and the test
 * compares it with the full list expected over two frames. The match is exact, so an extra or
 * missing call fails just as a wrong order does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/Pointer.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// Shared by the probes and the test body. It outlives a single run, so the test clears it before
// use.
std::vector<std::string> journal;

// Writes every hook it gets into the journal.
struct FrameProbe : Component {
  static constexpr std::string_view kClassName = "FrameProbe";
  int frame = 0;
  // Each routine writes only after its co_await, so its entry marks the phase that resumes it and
  // not Start. Likewise the call invoked with a delay of 0 does not run here but after Update.
  void Start() override {
    journal.push_back("Start");
    StartCoroutine(Fixed());
    StartCoroutine(Next());
    StartCoroutine(End());
    Invoke("Delayed", 0);
  }
  void OnMouseDown() override { journal.push_back("OnMouseDown"); }
  void FixedUpdate() override { journal.push_back("FixedUpdate"); }
  void OnTriggerEnter(Collider&) override { journal.push_back("OnTriggerEnter"); }
  void Update() override { journal.push_back("Update"); }
  void LateUpdate() override {
    journal.push_back("LateUpdate");
    // Destroying in the second LateUpdate shows that OnDestroy comes after that hook, as the
    // journal's last entry.
    if (++frame == 2) Object::Destroy(GameObject::Find("doomed"));
  }
  void Animated(float) { journal.push_back("animation"); }
  void Delayed() { journal.push_back("delayed call"); }
  Routine Fixed() {
    co_await WaitForFixedUpdate();
    journal.push_back("fixed-step routine");
  }
  Routine Next() {
    co_await NextFrame();
    journal.push_back("routine");
  }
  Routine End() {
    co_await WaitForEndOfFrame();
    journal.push_back("end-of-frame routine");
  }
  // Maps names to methods, which is how Invoke finds "Delayed" and the clip's curve finds
  // "Animated". The strings here, in Start and in the curve must agree.
  const MethodTable& Methods() const override {
    static const MethodTable table = MethodTable::Of<FrameProbe>()
                                         .Add("Animated", &FrameProbe::Animated)
                                         .Add("Delayed", &FrameProbe::Delayed);
    return table;
  }
};

struct Doomed : Component {
  static constexpr std::string_view kClassName = "Doomed";
  void OnDestroy() override { journal.push_back("OnDestroy"); }
};

// Marks the pointer events phase, after the physics room's own collider pointer events.
struct PhaseProbe : EngineSystem {
  static constexpr SystemSlot kSlot = SystemSlot::Physics;
  void PointerEvents() override { journal.push_back("pointer events"); }
};

}  // namespace

TEST(FrameOrder, EveryHookRunsInItsPhaseOverTwoFrames) {
  journal.clear();
  TestApp t;
  t.frameTime = 0.025f;  // one fixed step in each frame
  t.app().System<PhaseProbe>();
  // Turns the screen point (100, 100) into a ray from (1, 1, -10) along +z, which meets the
  // probe's box at (1, 1, 0).
  Pointer::SetRayProvider([](Vector2 s) { return Ray({s.x / 100, s.y / 100, -10}, {0, 0, 1}); });
  t.LoadScene("frame", [](Scene&) {
    auto* probe = GameObject::Create("probe");
    probe->transform()->SetPosition({1, 1, 0});
    probe->AddComponent<BoxCollider>();
    // Without gravity the box stays under the pointer's ray and inside the trigger for both
    // frames.
    probe->AddComponent<Rigidbody>()->SetUseGravity(false);
    probe->AddComponent<FrameProbe>();
    // The tween is made before the clip plays, yet the animation phase comes first.
    Tweens::MoveZ(*probe->transform(), 2, 1).OnUpdate([] { journal.push_back("tween"); });
    auto clip = std::make_shared<AnimationClip>("glow", WrapMode::Loop);
    clip->SetFloatCurve("", "Animated", AnimationCurve::Linear(0, 0, 1, 1));
    auto* animation = probe->AddComponent<Animation>();
    animation->AddClip(clip);
    animation->Play("glow");
    // A trigger the probe's box overlaps from the start: its enter comes in the first step.
    auto* trigger = GameObject::Create("trigger");
    trigger->transform()->SetPosition({1, 1, 0});
    trigger->AddComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject::Create("doomed")->AddComponent<Doomed>();
  });
  // Drops whatever loading the scene wrote, so the journal begins with the first frame.
  journal.clear();

  // Press and Release each run one frame. The release adds no entry of its own because the probe
  // has no hook for it.
  t.Press({100, 100});
  journal.push_back("-- second frame");
  t.Release({100, 100});
  EXPECT_THAT(journal, ::testing::ElementsAre(
      "Start", "OnMouseDown", "pointer events", "FixedUpdate", "OnTriggerEnter",
      "fixed-step routine", "Update", "delayed call", "animation", "tween", "LateUpdate",
      "end-of-frame routine",
      "-- second frame",
      "pointer events", "FixedUpdate", "Update", "routine", "animation", "tween", "LateUpdate",
      "OnDestroy"));
  // The provider is static and would otherwise stay in place for tests that run later.
  Pointer::SetRayProvider(nullptr);
}
