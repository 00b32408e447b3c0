/*
 * Tests that a scene change checkpoints the preference store: a store that merely counts
 * Checkpoint calls is installed, and each of two loads must raise the count by one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

class CountingStore : public PrefStore {
 public:
  explicit CountingStore(int* flushes) : flushes_(flushes) {}
  bool Checkpoint() override {
    ++*flushes_;
    return true;
  }

 private:
  int* flushes_;
};

}  // namespace

TEST(SceneChange, WritesThePreferenceStore) {
  test::TestApp app;
  int flushes = 0;
  Prefs::Use(std::make_unique<CountingStore>(&flushes));
  app.LoadScene("First", [](Scene&) {});
  SceneManager::Register({-1, "Second", [](Scene&) {}});
  EXPECT_EQ(flushes, 1);
  SceneManager::LoadScene("Second");
  app.Step();
  EXPECT_EQ(flushes, 2);
  // Takes the store out while flushes still exists; app is destroyed only after that local.
  Prefs::Use(nullptr);
}
