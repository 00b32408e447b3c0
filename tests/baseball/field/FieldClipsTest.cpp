/*
 * Puts the field's clips on one bare figure and checks that each name the game code uses can be
 * looked up and started there. The names come from AnimationName and the clips from FieldClips, so
 * a name that drifts from its clip fails here. A second part checks the clip list itself for its
 * size and for duplicates.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "baseball/field/AnimationName.h"
#include "baseball/field/FieldClips.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestApp.h"

using baseball::AnimationName;

TEST(FieldClips, EveryBaseballClipNameIsPlayableOnAFigure) {
  sv::test::TestApp app;
  sv::Animation* animation = nullptr;
  app.LoadScene("clips", [&](sv::Scene&) {
    animation = sv::GameObject::Create("figure")->AddComponent<sv::Animation>();
    baseball::FieldClips::AddTo(*animation);
  });
  // A name added to AnimationName has to be added here by hand, or it goes unchecked.
  const std::string_view all[] = {
      AnimationName::swingUp,        AnimationName::swingDown,
      AnimationName::bunt,           AnimationName::idleBatter,
      AnimationName::throwBall,      AnimationName::throwBallLeft,
      AnimationName::run,            AnimationName::idlePlayer,
      AnimationName::highCatch,      AnimationName::medCatch,
      AnimationName::lowCatch,       AnimationName::stretchCatch,
      AnimationName::tossThrow,      AnimationName::fieldingThrow,
      AnimationName::picherHide,     AnimationName::slide,
      AnimationName::dive,           AnimationName::idleThrow,
      AnimationName::idleThrowLeft,  AnimationName::idleCatcher,
      AnimationName::catchCatcher,   AnimationName::catchCatcherLeftUp,
      AnimationName::catchCatcherRightUp, AnimationName::catchCatcherLeftDown,
      AnimationName::catchCatcherRightDown, AnimationName::errorBall,
      AnimationName::hitByPitch,     AnimationName::backAway,
      AnimationName::celebrate};
  for (std::string_view name : all) {
    EXPECT_NE(animation->GetState(name), nullptr) << name;
    // GetState shows that a clip is registered under the name, Play that it can be started by it.
    EXPECT_TRUE(animation->Play(name)) << name;
  }
  // 29 fields, two pairs sharing a clip: 27 distinct clips, each added once.
  const auto names = baseball::FieldClips::Names();
  EXPECT_EQ(names.size(), 27u);
  // The set drops repeats, so a clip listed twice would leave it smaller than the list.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 27u);
  EXPECT_EQ(AnimationName::idlePlayer, "daiji_bushou");
  EXPECT_EQ(AnimationName::idleThrowLeft, "zuoshoutouqiu_daiji");
  EXPECT_EQ(AnimationName::dive, "pulei_xiugai");
}
