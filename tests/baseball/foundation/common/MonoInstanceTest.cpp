/*
 * Checks how MonoInstance keeps one static instance per derived type through Awake and
 * destruction. Two stub managers share one object while a second object duplicates one of them,
 * which tells a registration per type from one per object. Each Destroy is followed by a Step
 * before the result is read.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/common/MonoInstance.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

class CameraManagerStub : public MonoInstance<CameraManagerStub> {
 public:
  static constexpr std::string_view kClassName = "CameraManagerStub";
  // A manager with its own wake-up step registers first.
  void Awake() override {
    // The override replaces the base Awake, so without this call the stub would never be
    // registered.
    MonoInstance::Awake();
    woke = true;
  }
  bool woke = false;
};

class OtherManagerStub : public MonoInstance<OtherManagerStub> {
 public:
  static constexpr std::string_view kClassName = "OtherManagerStub";
};

TEST(MonoInstance, RegistersTheFirstWarnsForADuplicateAndClearsOnAnyDestroy) {
  sv::test::TestApp t;
  sv::GameObject* first = nullptr;
  sv::GameObject* second = nullptr;
  t.LoadScene("scene", [&](sv::Scene&) {
    first = sv::GameObject::Create("CameraA");
    first->AddComponent<CameraManagerStub>();
    first->AddComponent<OtherManagerStub>();
    second = sv::GameObject::Create("CameraB");
    second->AddComponent<CameraManagerStub>();
  });
  ASSERT_TRUE(CameraManagerStub::instance);
  EXPECT_EQ(CameraManagerStub::instance->gameObject(), first);
  EXPECT_TRUE(CameraManagerStub::instance->woke);
  EXPECT_TRUE(OtherManagerStub::instance);  // one registration per type
  // The warning carries the name of the object that registered first, not that of the duplicate.
  EXPECT_EQ(sv::Debug::Count("CameraA instance should be singleton!"), 1u);

  // Destroying the duplicate clears the registration of the type, as the managers always did.
  sv::Object::Destroy(second);
  t.Step();
  EXPECT_FALSE(CameraManagerStub::instance);
  EXPECT_TRUE(OtherManagerStub::instance);

  sv::Object::Destroy(first);
  t.Step();
  EXPECT_FALSE(OtherManagerStub::instance);
}

}  // namespace
}  // namespace baseball
