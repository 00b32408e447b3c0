/*
 * Checks which sound and haptic pulse the ball's contacts cause on a loaded lane. Contacts are
 * handed straight to the ball's collider, which pulses at once and gathers the pins touched; later
 * steps turn the gathered count into one clip on the ball's audio source. The stored volume
 * decides on entry whether sounds are on, so a test that needs another volume stores it before
 * Enter(). The last test lets a real throw make the contacts instead.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "sports/bowling/BallCollider.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SoudEffectController.h"
#include "tests/sports/bowling/LaneFixture.h"

namespace bowling::test {
namespace {

class LaneSound : public LaneTest {
 protected:
  // These look the components up on each call and dereference them unchecked, so they need Enter()
  // first.
  BallCollider& hits() const { return *lane().ballObject->GetComponent<BallCollider>(); }
  sv::AudioSource& ballVoice() const {
    return *lane().ballObject->GetComponent<sv::AudioSource>();
  }
  SoudEffectController& effects() const {
    return *sv::GameObject::Find("SoundEffects")->GetComponent<SoudEffectController>();
  }
  // The ball touching `object`, as the physics step reports it.
  void Touch(sv::GameObject& object) {
    sv::Collision contact;
    contact.gameObject = &object;
    hits().OnCollisionEnter(contact);
  }
  // A running total, so the tests compare it with a value taken beforehand.
  int HeavyPulses() const { return sv::Haptics::manager()->count(sv::HapticPulse::HeavyImpact); }
};

TEST_F(LaneSound, TheLaneLoadsTheStoredVolumeFullWhenNoneIsStored) {
  Enter();
  EXPECT_EQ(GamePreference::soundVolume, 1);
  EXPECT_TRUE(effects().soundon);
}

TEST_F(LaneSound, HitSoundsByTheNumberOfPinsTouched) {
  Enter();
  struct Case {
    int count;
    std::shared_ptr<const sv::AudioClip> BallCollider::*clip;
  };
  // One pin has its own clip, two and three share the second, and four or more take the third.
  // Member pointers let the table name a clip before reading it from the live ball.
  const Case cases[] = {{1, &BallCollider::hitSound1}, {2, &BallCollider::hitSound2},
                        {3, &BallCollider::hitSound2}, {4, &BallCollider::hitSound3},
                        {9, &BallCollider::hitSound3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ASSERT_TRUE(hits().CallMethod("playHitSound", c.count));
    EXPECT_EQ(ballVoice().clip, hits().*c.clip);
    EXPECT_FLOAT_EQ(ballVoice().volume, 1);
  }
}

TEST_F(LaneSound, ContactsAreGatheredIntoOneSoundAndEachPulses) {
  Enter();
  const int before = HeavyPulses();
  for (int i = 0; i < 5; ++i) Touch(*lane().battles[i]);
  // A sixth contact, with the floor, must raise neither the count nor the pulses.
  Touch(*lane().floorObject);
  EXPECT_EQ(hits().collisionCount, 5) << "only pins count";
  EXPECT_EQ(HeavyPulses() - before, 5);
  t.Step(2);
  EXPECT_EQ(ballVoice().clip, hits().hitSound3);
  EXPECT_FALSE(hits().hasCollision);
  EXPECT_EQ(hits().collisionCount, 0);
  // A single pin would select hitSound1, so the clip staying at hitSound3 shows that nothing new
  // was played. The count of 1 is kept for later.
  Touch(*lane().battles[0]);
  t.Step(2);
  EXPECT_EQ(ballVoice().clip, hits().hitSound3) << "gathered while the last sound plays";
  EXPECT_EQ(hits().collisionCount, 1);
}

TEST_F(LaneSound, AtAVolumeOfOneTenthOrLessTheLaneIsSilentButStillPulses) {
  sv::Prefs::SetFloat(GamePreference::SOUND_VOLUME, 0.1f);
  Enter();
  EXPECT_FALSE(effects().soundon);
  const int before = HeavyPulses();
  Touch(*lane().battles[0]);
  EXPECT_FALSE(hits().hasCollision);
  EXPECT_EQ(HeavyPulses() - before, 1);

  SoudEffectController::soundToPlay = SoudEffectController::SOUND_STRIKE;
  t.Step(3);
  EXPECT_EQ(SoudEffectController::soundToPlay, SoudEffectController::SOUND_STRIKE)
      << "the request waits, neither played nor dropped";
  EXPECT_FALSE(sv::GameObject::Find("SoundEffects")->GetComponent<sv::AudioSource>()->clip);
}

TEST_F(LaneSound, ARealThrowPulsesForEachPinTheBallMeets) {
  Enter();
  const int before = HeavyPulses();
  FullPower();
  UntilCounted();
  // Only a lower bound, since the number of pins met comes out of the physics.
  EXPECT_GE(HeavyPulses() - before, 2);
}

}  // namespace
}  // namespace bowling::test
