/*
 * Plays sounds through the app's audio system and checks two separate things: what the mixer
 * thread really mixed, and what a source reports about itself as app time is stepped. A Driver
 * picks the SDL audio driver first, then the TestApp starts, and MakeSource gives it a scene with
 * one source. Mixer checks wait on the wall clock, while the length of playback is checked with
 * stepped frames. The clip tests need no app and look at loading, caching and pitch directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// Tests hear through the dummy driver (the device opens, nothing reaches a speaker) unless a
// test asks for a driver that does not exist.
struct Driver {
  // Declare this before the TestApp: the variable has to be set before the app opens its device.
  // The environment belongs to the whole process, so the choice lasts until it is set again.
  explicit Driver(const char* name = "dummy") { setenv("SDL_AUDIODRIVER", name, 1); }
  // Goes back to the dummy driver, so a test that chose another name does not pass it on to the
  // next test.
  ~Driver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// The source belongs to the scene, so the pointer must not be used once that scene is gone.
AudioSource* MakeSource(TestApp& t) {
  AudioSource* source = nullptr;
  t.LoadScene("sound", [&](Scene&) {
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  });
  return source;
}

AudioSystem& Audio(TestApp& t) { return t.app().System<AudioSystem>(); }

// Waits on the wall clock (the mixer runs on its own thread) for the condition.
bool WaitFor(const std::function<bool()>& condition, double seconds = 3) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the deadline, so one that already holds returns true without
  // sleeping. On a timeout the result is false, and EXPECT_TRUE around the call reports it.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

TEST(Audio, SoundPlayedWithTheDummyDriverIsMixed) {
  Driver driver;
  TestApp t;
  AudioSource* source = MakeSource(t);
  ASSERT_TRUE(Audio(t).deviceOpen());
  // The counter starts at 0, so anything above 0 later must come from the sound played here.
  EXPECT_EQ(Audio(t).mixedSamples(), 0);

  source->clip = AudioClip::Load("Sound/BgmMenu");
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(WaitFor([&] { return Audio(t).mixedSamples() > 0; }));
}

TEST(Audio, MutedAndSilencedSoundsAreNotMixedUntilTurnedUp) {
  Driver driver;
  TestApp t;
  AudioSource* source = MakeSource(t);
  AudioListener::SetVolume(0);
  source->clip = AudioClip::Load("Sound/Crowd");
  source->loop = true;
  source->Play();
  // Gives the mixer thread real time to run; without it a count of 0 would prove nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(Audio(t).mixedSamples(), 0);
  // A silenced source still counts as playing: volume affects what is mixed, not the playback
  // state.
  EXPECT_TRUE(source->isPlaying());

  AudioListener::SetVolume(1);
  source->mute = true;
  // A frame is stepped after each change of mute and before the mixer is looked at, so the app can
  // act on the new value.
  t.Step();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Audio(t).mixedSamples(), 0);
  source->mute = false;
  t.Step();
  EXPECT_TRUE(WaitFor([&] { return Audio(t).mixedSamples() > 0; }));
}

TEST(Audio, WithoutADeviceEverythingRunsSilentlyWithOneLogLine) {
  Driver driver("no-such-driver");
  TestApp t;
  AudioSource* source = MakeSource(t);
  source->clip = AudioClip::Load("Sound/Hit");
  source->Play();
  source->PlayOneShot(AudioClip::Load("Sound/ButtonClick"));
  EXPECT_FALSE(Audio(t).deviceOpen());
  // The source reports playing although nothing can be heard, so the state does not depend on an
  // open device.
  EXPECT_TRUE(source->isPlaying());
  // The clip ends by stepped app time here; the extra 0.05 seconds take it clearly past the end.
  t.StepSeconds(source->clip->length() + 0.05f);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Two Play calls and a one-shot have been made by now, yet the missing device is logged a single
  // time.
  EXPECT_EQ(Debug::Count("no sound device"), 1u);
}

TEST(Audio, PlayingRunsTheClipLengthInUnscaledTime) {
  Driver driver;
  TestApp t;
  AudioSource* source = MakeSource(t);
  source->clip = AudioClip::Load("Sound/Ding");
  const float length = source->clip->length();
  // Scaled time stands still from here on, so the clip can reach its end only if playback counts
  // unscaled time.
  Time::SetTimeScale(0);
  source->Play();
  t.StepSeconds(length * 0.5f);
  EXPECT_TRUE(source->isPlaying());
  // The two steps add up to the length plus 0.05 seconds.
  t.StepSeconds(length * 0.5f + 0.05f);
  EXPECT_FALSE(source->isPlaying());

  // At pitch 2 the clip lasts half as long, so half the length plus the margin is enough to end
  // it.
  source->pitch = 2;
  source->Play();
  t.StepSeconds(length * 0.5f + 0.05f);
  EXPECT_FALSE(source->isPlaying());
}

TEST(Audio, LoopPauseStopAndDisable) {
  Driver driver;
  TestApp t;
  AudioSource* source = MakeSource(t);
  source->clip = AudioClip::Load("Sound/Ding");
  source->loop = true;
  source->Play();
  t.StepSeconds(2);
  EXPECT_TRUE(source->isPlaying());
  // A paused source reports that it is not playing, and UnPause takes it up again without a new
  // Play.
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->PlayOneShot(AudioClip::Load("Sound/Hit"), 0.5f);
  // Disabling ends playback at once, without a frame step.
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // a disabled source plays nothing
  EXPECT_FALSE(source->isPlaying());
}

TEST(Audio, PlayWithoutAClipIsLoggedOnce) {
  Driver driver;
  TestApp t;
  AudioSource* source = MakeSource(t);
  source->Play();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Debug::Count("has no clip"), 1u);
}

TEST(AudioClip, EveryNamedSoundExistsTheSameForTheSamePath) {
  auto click = AudioClip::Load("Sound/ButtonClick");
  auto tune = AudioClip::Load("sound/BgmWin");
  auto hit = AudioClip::Load("Sound/BattingBigHit");
  auto tone = AudioClip::Load("Sound/Ui_LevelUp");
  // Compares pointers, not contents: a second load of the same path returns the same clip object.
  EXPECT_EQ(AudioClip::Load("Sound/ButtonClick"), click);
  EXPECT_EQ(click->name(), "Sound/ButtonClick");
  EXPECT_LT(click->length(), 0.05f);
  EXPECT_NEAR(tune->length(), 2, 0.01f);
  EXPECT_NEAR(hit->length(), 0.35f, 0.01f);
  EXPECT_NEAR(tone->length(), 0.3f, 0.01f);
  // At least one sample that is not zero is enough to tell a real sound from plain silence.
  for (const auto& clip : {click, tune, hit, tone}) {
    EXPECT_TRUE(std::any_of(clip->samples().begin(), clip->samples().end(),
                            [](int16_t s) { return s != 0; }));
  }
  // Different names must give different sounds, not one shared placeholder.
  EXPECT_NE(AudioClip::Load("Sound/Ui_LevelUp")->samples(),
            AudioClip::Load("Sound/PurchaseSuccess")->samples());
}

TEST(AudioClip, AWavFileUnderTheDataFolderIsUsedWhenPresent) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "slugvane-audio-test";
  fs::create_directories(root / "Sound");
  // Half a second of 22050 Hz mono: converted to the mixing rate and stereo.
  std::vector<int16_t> samples(11025, 1000);
  {
    // The stream lives in its own block, so it is flushed and closed before the clip is loaded
    // from the file.
    std::ofstream out(root / "Sound" / "Beep.wav", std::ios::binary);
    // Both helpers write the bytes in the machine's own order; WAV fields are little-endian, so
    // the test expects a little-endian machine.
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus 11025 * 2 =
    // 22050 bytes of samples, which makes 22086.
    out.write("RIFF", 4); put32(36 + bytes); out.write("WAVEfmt ", 8);
    // 44100 is the byte rate here, 22050 samples of 2 bytes each, and not a second sample rate.
    put32(16); put16(1); put16(1); put32(22050); put32(44100); put16(2); put16(16);
    out.write("data", 4); put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  }
  const fs::path saved = Resources::Root();
  Resources::SetRoot(root);
  auto beep = AudioClip::Load("Sound/Beep");
  // The shared root is put back before the checks, so other tests find their usual folder. The
  // files can go too, since the clip keeps its samples in memory.
  Resources::SetRoot(saved);
  fs::remove_all(root);
  EXPECT_NEAR(beep->length(), 0.5f, 0.01f);
  // Two samples for each frame show that the mono input became stereo.
  EXPECT_EQ(beep->samples().size(), static_cast<size_t>(beep->frames()) * 2);
}

TEST(AudioClip, PitchPlaysFasterAndHigher) {
  auto tone = AudioClip::Load("Sound/Ding");
  // Length is inversely proportional to pitch: double the pitch halves it, half the pitch doubles
  // it.
  EXPECT_NEAR(tone->AtPitch(2)->length(), tone->length() / 2, 1e-3f);
  EXPECT_NEAR(tone->AtPitch(0.5f)->length(), tone->length() * 2, 1e-3f);
}
