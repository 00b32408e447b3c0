/*
 * Checks that settings held for the whole process don't leak from one scene into the next. For
 * each entry of kSettings, one scene changes the setting and a second must find the project's
 * value, both during its set-up and after some steps. The last test checks the other side, that a
 * scene's own choice survives its steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// One process-wide setting: how a scene changes it, and whether it reads as the project's.
struct Setting {
  std::string name;
  std::function<void()> change;
  std::function<bool()> isDefault;
};

const Setting kSettings[] = {
    {"fixed step", [] { Time::SetFixedDeltaTime(0.008f); },
     [] { return Time::fixedDeltaTime() == 0.02f; }},
    {"frame cap", [] { Time::SetMaximumDeltaTime(0.2f); },
     [] { return Time::maximumDeltaTime() == 1.0f / 3.0f; }},
    {"time scale", [] { Time::SetTimeScale(0); }, [] { return Time::timeScale() == 1; }},
    {"gravity", [] { Physics::SetGravity({0, -25, 0}); },
     [] { return Physics::gravity() == Vector3(0, -9.81f, 0); }},
    {"queries hit triggers", [] { Physics::SetQueriesHitTriggers(false); },
     [] { return Physics::queriesHitTriggers(); }},
    {"layer collisions", [] { Physics::IgnoreLayerCollision(8, 9); },
     [] { return !Physics::GetIgnoreLayerCollision(8, 9); }},
};

TEST(SceneSettings, EverySceneStartsFromTheProjectsSettingsWhateverCameBefore) {
  for (const Setting& setting : kSettings) {
    SCOPED_TRACE(setting.name);
    TestApp t;
    t.LoadScene("Changes", [&](Scene&) { setting.change(); });
    t.Step(3);
    // Without this check, a change that had no effect would let the rest pass for nothing.
    ASSERT_FALSE(setting.isDefault()) << "the first scene changed it";
    bool defaultAtSetUp = false;
    // Read inside the set-up because the values must be restored before it runs; restoring them
    // afterwards would wipe out what the scene chooses there.
    t.LoadScene("Next", [&](Scene&) { defaultAtSetUp = setting.isDefault(); });
    EXPECT_TRUE(defaultAtSetUp) << "the next scene's set-up sees the project's value";
    t.Step(3);
    EXPECT_TRUE(setting.isDefault());
  }
}

TEST(SceneSettings, ASceneKeepsWhatItsOwnSetUpChose) {
  TestApp t;
  t.LoadScene("Fast", [](Scene&) { Time::SetFixedDeltaTime(0.008f); });
  t.Step(10);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.008f);
}

}  // namespace
