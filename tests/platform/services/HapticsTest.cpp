/*
 * Checks the static haptic calls with and without a manager in the scene. A pulse goes to the
 * current manager, which counts it by kind and logs it; with no manager it is dropped without a
 * log line.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/Haptics.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

TEST(Haptics, PulsesWithoutAManagerAreSkipped) {
  TestApp t;
  t.LoadScene("none", [](Scene&) {});
  Haptics::HeavyImpact();
  Haptics::MediumImpact();
  Haptics::Vibrate();
  EXPECT_EQ(Haptics::manager(), nullptr);
  EXPECT_EQ(Debug::Count("Haptics:"), 0u);
}

TEST(Haptics, TheManagerCountsAndLogsEachPulse) {
  TestApp t;
  Haptics* manager = nullptr;
  Haptics* spare = nullptr;
  t.LoadScene("haptics", [&](Scene&) {
    manager = GameObject::Create("HapticManager")->AddComponent<Haptics>();
    // A second component does not displace the first: the pulses below all go to `manager`.
    spare = GameObject::Create("Spare")->AddComponent<Haptics>();
  });
  EXPECT_EQ(Haptics::manager(), manager);
  Haptics::HeavyImpact();
  Haptics::HeavyImpact();
  Haptics::MediumImpact();
  Haptics::Vibrate();
  EXPECT_EQ(manager->count(HapticPulse::HeavyImpact), 2);
  EXPECT_EQ(manager->count(HapticPulse::MediumImpact), 1);
  EXPECT_EQ(manager->count(HapticPulse::Vibrate), 1);
  EXPECT_EQ(manager->total(), 4);
  EXPECT_EQ(spare->total(), 0);
  EXPECT_EQ(Debug::Count("Haptics: heavy impact"), 2u);
  EXPECT_EQ(Debug::Lines().back().level, LogLevel::Debug);

  Object::Destroy(manager->gameObject());
  // Destruction takes effect in this frame. The spare does not step in afterwards, so the next
  // pulse is dropped.
  t.Step();
  Haptics::HeavyImpact();
  EXPECT_EQ(Haptics::manager(), nullptr);
  EXPECT_EQ(spare->total(), 0);
}
