#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

namespace sv::test {

// Counts fixed steps: its FixedUpdate runs before the physics step of the same fixed step, so
// an event raised in physics step n sees count n.
struct StepCounter : Component {
  static constexpr std::string_view kClassName = "StepCounter";
  static inline int steps = 0;
  void Awake() override { steps = 0; }
  void FixedUpdate() override { ++steps; }
};

// Writes every contact callback into a journal as "<step> <object>.<Callback> <other object>".
struct ContactLog : Component {
  static constexpr std::string_view kClassName = "ContactLog";
  explicit ContactLog(std::vector<std::string>* journal) : journal(journal) {}
  void OnTriggerEnter(Collider& other) override { Note("OnTriggerEnter", other.gameObject()->name()); }
  void OnTriggerStay(Collider& other) override { Note("OnTriggerStay", other.gameObject()->name()); }
  void OnTriggerExit(Collider& other) override { Note("OnTriggerExit", other.gameObject()->name()); }
  void OnCollisionEnter(const Collision& c) override { Note("OnCollisionEnter", Name(c)); }
  void OnCollisionStay(const Collision& c) override { Note("OnCollisionStay", Name(c)); }
  void OnCollisionExit(const Collision& c) override { Note("OnCollisionExit", Name(c)); }

  static std::string Name(const Collision& c) { return c.collider->gameObject()->name(); }
  void Note(const char* call, const std::string& other) {
    journal->push_back(std::to_string(StepCounter::steps) + " " + gameObject()->name() + "." +
                       call + " " + other);
  }
  std::vector<std::string>* journal;
};

// The first step k (k >= 1) at which the condition holds for the fall from rest at y0.
inline int FirstStep(float y0, const std::function<bool(double)>& condition) {
  for (int k = 1; k < 10000; ++k) {
    if (condition(y0 - 9.81 * 0.02 * 0.02 * k * (k + 1) / 2)) return k;
  }
  return -1;
}

// A journal entry of that step.
inline std::string At(int step, const std::string& rest) { return std::to_string(step) + " " + rest; }

inline int Count(const std::vector<std::string>& journal, const std::string& entry) {
  return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const std::string& e) {
    return e.find(entry) != std::string::npos;
  }));
}

// Runs frames until the step counter reaches the step.
inline void StepTo(TestApp& t, int step) {
  t.StepUntil([&] { return StepCounter::steps >= step; });
}

// The entries of a journal that are not stays.
inline std::vector<std::string> Changes(const std::vector<std::string>& journal) {
  std::vector<std::string> out;
  for (const auto& e : journal) {
    if (e.find("Stay") == std::string::npos) out.push_back(e);
  }
  return out;
}

// Samples its object's pose at every fixed step, before that step's physics: sample k is the
// pose after k physics steps.
struct PoseSampler : Component {
  static constexpr std::string_view kClassName = "PoseSampler";
  explicit PoseSampler(std::vector<Vector3>* positions) : positions(positions) {}
  void FixedUpdate() override { positions->push_back(transform()->position()); }
  std::vector<Vector3>* positions;
};

inline GameObject* MakeBall(const std::string& name, const Vector3& at, float radius = 0.5f) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  go->AddComponent<Rigidbody>();
  return go;
}

inline GameObject* MakeBlock(const std::string& name, const Vector3& at, const Vector3& size,
                             bool trigger = false) {
  auto* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

// A static floor whose top face is at height 0.
inline GameObject* MakeFloor() { return MakeBlock("floor", {0, -0.5f, 0}, {20, 1, 20}); }

// A ball of radius 0.5 over a floor, bouncing as the material says however hard the floor is.
inline GameObject* MakeFloorAndBall(const Vector3& at, float bounciness) {
  MakeFloor();
  auto* ball = MakeBall("ball", at);
  PhysicMaterial material;
  material.bounciness = bounciness;
  material.bounceCombine = PhysicMaterialCombine::Maximum;
  ball->GetComponent<SphereCollider>()->SetMaterial(material);
  return ball;
}

}  // namespace sv::test
