/*
 * Plays sounds through AudioManager and checks which setting drives each source's volume, what
 * happens to a sound already playing, and that each sound id has a clip. Sources line up with the
 * order of the AddSound calls, so the tests address audioSources by that order. Volumes come from
 * AppManager's setting data, which is why the root scene is loaded first.
 */
#include <gtest/gtest.h>

#include "tests/baseball/foundation/fixtures/RootFixture.h"
#include "baseball/foundation/root/AudioManager.h"

namespace baseball::testing {
namespace {

using AudioManagerTest = RootTest;

TEST_F(AudioManagerTest, MenuMusicFollowsMusicEverythingElseTheSoundVolume) {
  LoadRootScene("menu", [](sv::Scene&) {
    auto* audio = sv::GameObject::Create("Audio")->AddComponent<AudioManager>();
    for (SoundIds id : {SoundIds::ButtonClick, SoundIds::BgmMenu, SoundIds::BgmWin}) {
      audio->AddSound(id);
    }
  });
  app->Step();
  SettingData& settings = *AppManager::instance->StoreManager->settingData;
  // Settings are scaled to volumes: 124 gives 0.5 and 62 gives 0.25, which fits setting / 248.
  settings.musicOn = 124;
  settings.soundOn = 0;
  AudioManager& audio = *AudioManager::instance;
  audio.PlaySound(SoundIds::BgmMenu);
  audio.PlaySound(SoundIds::BgmWin);
  audio.PlaySound(SoundIds::ButtonClick);
  EXPECT_FLOAT_EQ(audio.audioSources[1]->volume, 0.5f);
  EXPECT_FLOAT_EQ(audio.audioSources[2]->volume, 0);  // music other than the menu's: sound
  EXPECT_FLOAT_EQ(audio.audioSources[0]->volume, 0);
  EXPECT_TRUE(audio.audioSources[1]->isPlaying());

  // Reaches the menu music at once, without another PlaySound, and leaves the win music at its
  // sound volume.
  audio.SetVolume(62);
  EXPECT_FLOAT_EQ(audio.audioSources[1]->volume, 0.25f);
  EXPECT_FLOAT_EQ(audio.audioSources[2]->volume, 0);
  audio.PlaySound(SoundIds::HomeRun);  // not in this scene: nothing, no fault
}

TEST_F(AudioManagerTest, ASoundStillPlayingIsNotRestartedButTakesTheNewVolume) {
  LoadRootScene("menu", [](sv::Scene&) {
    sv::GameObject::Create("Audio")->AddComponent<AudioManager>()->AddSound(SoundIds::HomeRun);
  });
  app->Step();
  AudioManager& audio = *AudioManager::instance;
  sv::AudioSource& cheer = *audio.audioSources[0];
  const float length = cheer.clip->length();
  // A clip of only a few frames could run out within the half-length step below.
  ASSERT_GE(length, 0.25f);
  audio.PlaySound(SoundIds::HomeRun);
  app->StepSeconds(length / 2);
  ASSERT_TRUE(cheer.isPlaying());
  AppManager::instance->StoreManager->settingData->soundOn = 62;
  audio.PlaySound(SoundIds::HomeRun);
  EXPECT_FLOAT_EQ(cheer.volume, 0.25f);
  // A restart would still be sounding; the first start has run out.
  app->StepSeconds(length / 2 + 0.1f);
  EXPECT_FALSE(cheer.isPlaying());
  // An id listed beyond the sources plays nothing.
  audio.soundIds.push_back(SoundIds::ButtonBack);
  // The id sits at index 1 while there is one source, so the call must stop before it reads
  // audioSources[1].
  audio.PlaySound(SoundIds::ButtonBack);
  EXPECT_FALSE(cheer.isPlaying());
}

TEST_F(AudioManagerTest, EverySoundIdHasASound) {
  LoadRootScene("menu", [](sv::Scene&) {
    auto* audio = sv::GameObject::Create("Audio")->AddComponent<AudioManager>();
    for (int id = 0; id < SoundIdCount; ++id) audio->AddSound(static_cast<SoundIds>(id));
  });
  const AudioManager& audio = *AudioManager::instance;
  ASSERT_EQ(audio.audioSources.size(), static_cast<size_t>(SoundIdCount));
  for (int id = 0; id < SoundIdCount; ++id) {
    const sv::AudioSource& source = *audio.audioSources[id];
    EXPECT_EQ(source.gameObject()->name(), SoundIdName(static_cast<SoundIds>(id)));
    ASSERT_TRUE(source.clip) << id;
    EXPECT_GT(source.clip->length(), 0) << id;
    // Looping follows the enum order: ids from BgmMenu upward loop, so a one-shot sound placed
    // after it would fail here.
    EXPECT_EQ(source.loop, id >= static_cast<int>(SoundIds::BgmMenu)) << id;
  }
  EXPECT_EQ(SoundIdName(SoundIds::Ui_LevelUp), "Ui_LevelUp");
}

}  // namespace
}  // namespace baseball::testing
