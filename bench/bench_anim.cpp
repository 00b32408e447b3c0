/*
 * Times whole engine frames with 10, 100 and 500 figures, animated either by clip players that
 * cross-fade or by state-machine animators. Both use the same small figure and clips from Swing,
 * shared between the figures. The scene is built and stepped once before the timed loop, and the
 * loop forces a blend at a fixed number of frames so that blending is part of the measured cost.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

// A one-second looping clip that swings the arm out to the given angle at 0.5 s and back. The
// first and last keys are equal, so the loop has no jump.
std::shared_ptr<AnimationClip> Swing(const std::string& name, float to) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Loop);
  clip->SetRotationKeys("Arm", {{0, {0, 0, 0}}, {0.5f, {to, 10, 0}}, {1, {0, 0, 0}}});
  clip->SetPositionKeys("Arm", {{0, {0, 1, 0}}, {1, {0, 1.2f, 0}}});
  clip->AddEvent(0.5f, "Missing");
  return clip;
}

// The child's name must stay "Arm", the path the clips' keys are set for.
GameObject* Figure() {
  GameObject* body = GameObject::Create("Figure");
  GameObject::Create("Arm", body->transform());
  return body;
}

// Figures that keep two looping clips blended, with a cross-fade every few frames.
void FrameOfClipPlayers(benchmark::State& state) {
  test::TestApp t;
  const int count = static_cast<int>(state.range(0));
  std::vector<Animation*> players;
  auto run = Swing("run", 40), idle = Swing("idle", 5);
  t.LoadScene("bench", [&](Scene&) {
    for (int i = 0; i < count; ++i) {
      auto* animation = Figure()->AddComponent<Animation>();
      animation->AddClip(run);
      animation->AddClip(idle);
      animation->Play("idle");
      players.push_back(animation);
    }
  });
  t.Step();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 20 == 0) {
      // Frame 20 leaves 20 modulo 40 and fades to "run", frame 40 leaves 0 and fades to "idle", so
      // the target alternates.
      for (Animation* a : players) a->CrossFade(frame % 40 ? "run" : "idle", 0.2f);
    }
    t.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfClipPlayers)->Arg(10)->Arg(100)->Arg(500);

// Figures whose animators go back and forth between two states on a trigger.
void FrameOfAnimators(benchmark::State& state) {
  test::TestApp t;
  const int count = static_cast<int>(state.range(0));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("Go", AnimatorParameterType::Trigger);
  controller->AddState("idle", Swing("idle", 5));
  controller->AddState("throw", Swing("throw", 90));
  controller->AddTransition("idle", "throw").If("Go").Duration(0.2f);
  // The way back needs no trigger: it starts when "throw" has played through once.
  controller->AddTransition("throw", "idle").ExitTime(1).Duration(0.2f);
  std::vector<Animator*> animators;
  t.LoadScene("bench", [&](Scene&) {
    for (int i = 0; i < count; ++i) {
      auto* animator = Figure()->AddComponent<Animator>();
      animator->SetController(controller);
      animators.push_back(animator);
    }
  });
  t.Step();
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      for (Animator* a : animators) a->SetTrigger("Go");
    }
    t.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfAnimators)->Arg(10)->Arg(100)->Arg(500);

}  // namespace
