/*
 * Holds the tables in memory and the player's values in the preference store. Awake publishes the
 * component as s_Instance, through which other components reach it, and loads both tables. The
 * getters for coins, balls, score and switches read the store on each call, so a write shows at
 * the next read.
 */
#include "basketball/arcade/Arcade_BSKGameConfig.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "basketball/arcade/ArcadeTables.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace arcade {
namespace {

// A switch that reads 1 when on; a missing key is first written 1.
bool SwitchOn(const char* key) {
  if (!sv::Prefs::HasKey(key)) sv::Prefs::SetInt(key, 1);
  return sv::Prefs::GetInt(key, 1) == 1;
}

std::string BallKey(int id) { return Arcade_BSKGameConfig::kBallKeyPrefix + std::to_string(id); }

}  // namespace

sv::Ref<Arcade_BSKGameConfig> Arcade_BSKGameConfig::s_Instance;

void Arcade_BSKGameConfig::Awake() {
  s_Instance = this;
  stages = ArcadeTables::LoadStages();
  balls = ArcadeTables::LoadBalls();
  // GetInUsingBall answers 1 when nothing is stored, so ball 1 has to be owned from the start.
  AddBall(1);
}

std::optional<StageConfig> Arcade_BSKGameConfig::GetStageConfigById(int id) const {
  if (id > kLastAuthoredStage) {
    std::optional<StageConfig> base = GetStageConfigById(kDerivedFrom);
    if (!base) return std::nullopt;
    // Adds 50 to stage 5's target for each stage past it: stage 21 gets 50 * 21 - 250 = 800 more.
    // The id in the result is 0, not the one asked for.
    return StageConfig{0, base->target + 50 * id - 250, base->time, base->passReward};
  }
  auto row = std::find_if(stages.begin(), stages.end(),
                          [id](const StageConfig& s) { return s.id == id; });
  if (row == stages.end()) return std::nullopt;
  return *row;
}

// The pointer leads into balls, so it holds only while that vector is unchanged. It is null when
// no row has the id.
const BallConfig* Arcade_BSKGameConfig::GetBallDataWithId(int id) const {
  auto row = std::find_if(balls.begin(), balls.end(), [id](const BallConfig& b) { return b.id == id; });
  return row == balls.end() ? nullptr : &*row;
}

bool Arcade_BSKGameConfig::IsBMGOn() const { return SwitchOn(kMusicKey); }
bool Arcade_BSKGameConfig::IsAudioOn() const { return SwitchOn(kAudioKey); }
void Arcade_BSKGameConfig::SaveBMGPrefs(int val) { sv::Prefs::SetInt(kMusicKey, val); }
void Arcade_BSKGameConfig::SaveAudioPrefs(int val) { sv::Prefs::SetInt(kAudioKey, val); }

int Arcade_BSKGameConfig::GetCoin() const { return sv::Prefs::GetInt(kCoinKey, 0); }

void Arcade_BSKGameConfig::AddCoin(int num) {
  // Added in 64 bits so that the sum cannot overflow, then held to 0..INT32_MAX: 30 coins and -50
  // leave 0.
  const long long sum = static_cast<long long>(GetCoin()) + num;
  sv::Prefs::SetInt(kCoinKey, sum <= 0 ? 0 : static_cast<int>(std::min<long long>(sum, INT32_MAX)));
}

bool Arcade_BSKGameConfig::HasBall(int id) const { return sv::Prefs::GetInt(BallKey(id), 0) == 1; }

void Arcade_BSKGameConfig::AddBall(int id) {
  if (!HasBall(id)) sv::Prefs::SetInt(BallKey(id), 1);
}

int Arcade_BSKGameConfig::GetInUsingBall() const { return sv::Prefs::GetInt(kUsingBallKey, 1); }
void Arcade_BSKGameConfig::UsingBall(int id) { sv::Prefs::SetInt(kUsingBallKey, id); }

sv::MaterialPtr Arcade_BSKGameConfig::GetBallMaterial() const {
  if (ballMaterials.empty()) return nullptr;
  const int id = GetInUsingBall();
  // Ids count from 1: with 6 skins, id 6 is entry 5, while 0 and 7 fall back to the first skin.
  if (id < 1 || id > static_cast<int>(ballMaterials.size())) {
    sv::Debug::LogWarning("Ball_Using " + std::to_string(id) + " has no skin (1.." +
                          std::to_string(ballMaterials.size()) + "): ball 1 is used");
    return ballMaterials.front();
  }
  return ballMaterials[static_cast<size_t>(id - 1)];
}

int Arcade_BSKGameConfig::GetBestScore() const { return sv::Prefs::GetInt(kBestScoreKey, 0); }
// Writes the score as given; comparing it with the old best is up to the caller.
void Arcade_BSKGameConfig::SetBestScore(int score) { sv::Prefs::SetInt(kBestScoreKey, score); }

}  // namespace arcade
