/*
 * Checks the time arithmetic of a clip without an app or a scene: which moments a stretch of
 * playback passes over, where a running time falls inside the clip, and when a clip is finished.
 */
#include <gtest/gtest.h>

#include "platform/anim/ClipTimeline.h"

using namespace sv;

TEST(ClipTimeline, PassesOverAClipTimeInEitherDirection) {
  struct Case {
    WrapMode mode;
    float at, from, to;
    bool includeStart;
    std::vector<float> passes;
  };
  // All cases use a clip of length 1. For PingPong a round trip takes 2, so clip time 0.25 is met
  // at 0.25 and at 2 - 0.25 = 1.75, then again 2 later at 2.25 and 3.75.
  const Case cases[] = {
      {WrapMode::Loop, 0.5f, 0.0f, 2.6f, false, {0.5f, 1.5f, 2.5f}},
      {WrapMode::Loop, 0.5f, 2.2f, 0.1f, false, {1.5f, 0.5f}},       // playing backwards
      {WrapMode::Loop, 0.0f, 0.0f, 1.0f, true, {0.0f, 1.0f}},        // the start, then the wrap
      {WrapMode::Loop, 0.0f, 0.0f, 1.0f, false, {1.0f}},
      {WrapMode::PingPong, 0.25f, 0.0f, 4.0f, false, {0.25f, 1.75f, 2.25f, 3.75f}},
      {WrapMode::PingPong, 1.0f, 0.0f, 4.0f, false, {1.0f, 3.0f}},   // the turn is one pass
      {WrapMode::Once, 1.0f, 0.9f, 1.3f, false, {1.0f}},
      {WrapMode::ClampForever, 0.5f, 0.6f, 9.0f, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<float> passes;
    ClipTimeline(1, c.mode).Passes(c.at, c.from, c.to, c.includeStart, passes);
    ASSERT_EQ(passes.size(), c.passes.size()) << static_cast<int>(c.mode) << " at " << c.at;
    for (size_t i = 0; i < passes.size(); ++i) EXPECT_NEAR(passes[i], c.passes[i], 1e-5f);
  }
}

TEST(ClipTimeline, LocalTimeAndTheEndOfAClipThatPlaysOnce) {
  // 5 in a loop of length 2 leaves 1. For PingPong, 3 is on the way back, at 4 - 3 = 1.
  EXPECT_FLOAT_EQ(ClipTimeline(2, WrapMode::Loop).Local(5), 1);
  EXPECT_FLOAT_EQ(ClipTimeline(2, WrapMode::PingPong).Local(3), 1);
  EXPECT_FLOAT_EQ(ClipTimeline(2, WrapMode::ClampForever).Local(7), 2);
  EXPECT_TRUE(ClipTimeline(2, WrapMode::Once).Finished(2));
  // ClampForever holds its last pose and so does not count as finished, however late it is.
  EXPECT_FALSE(ClipTimeline(2, WrapMode::ClampForever).Finished(9));
  // A clip without length never loops.
  EXPECT_FALSE(ClipTimeline(0, WrapMode::Loop).loops());
  EXPECT_FLOAT_EQ(ClipTimeline(0, WrapMode::Loop).Local(3), 0);
}
