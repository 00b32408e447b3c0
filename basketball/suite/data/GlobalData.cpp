/*
 * Keeps the player's lasting state in the preference store and the court settings in memory.
 * Helpers turn a currency or mode into its store key, with null for values that have none, and the
 * getters read 0 in that case. Money, records and switches go straight to the store, while
 * challenge progress is also held in a member that is refreshed from it. Awake publishes the
 * instance and Start creates the user.
 */
#include "basketball/suite/data/GlobalData.h"

#include <array>
#include <climits>
#include <limits>
#include <string>

#include "basketball/suite/data/GameSDKManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace suite {
namespace {

// Indexed by the SingleType value, so TIME_ATTACK (2) uses SR_Attack; a new order here would mix
// up records already stored.
constexpr std::array<const char*, 6> kRecordKeys{"SR_Challenge", "SR_Arcade",    "SR_Attack",
                                                 "SR_NotMiss",   "SR_FreeThrow", "SR_ThreePoint"};

const char* MoneyKey(MoneyType type) {
  switch (type) {
    case MoneyType::Coin:
      return "Coin_Count";
    case MoneyType::Cash:
      return "Cash_Count";
    case MoneyType::None:
      break;
  }
  return nullptr;
}

const char* RecordKey(SingleType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kRecordKeys.size()) ? kRecordKeys[i] : nullptr;
}

bool SwitchOn(const std::string& key) {
  if (!sv::Prefs::HasKey(key)) sv::Prefs::SetInt(key, 1);
  return sv::Prefs::GetInt(key) == 1;
}

}  // namespace

sv::Ref<GlobalData> GlobalData::share;

void GlobalData::Awake() { share = this; }

void GlobalData::Start() { _userInfo = PlayerInfo{"1111", "", 100}; }

int GlobalData::GetUserMoney(MoneyType type) const {
  const char* key = MoneyKey(type);
  return key ? sv::Prefs::GetInt(key) : 0;
}

bool GlobalData::AddUserMoney(MoneyType type, int val) {
  const char* key = MoneyKey(type);
  if (!key) return true;
  // The sum is taken in 64 bits, because a credit near the top of the range would overflow int
  // before it could be capped.
  const long long balance = sv::Prefs::GetInt(key);
  const long long after = balance + val;
  // Only payments can be refused: with a balance of 50, -100 gives -50 and fails, while -50 gives
  // 0 and passes.
  if (val < 0 && after < 0) {
    sv::Debug::LogWarning(std::string("AddUserMoney: a payment of ") + std::to_string(-val) +
                          " is more than the " + key + " balance of " + std::to_string(balance) +
                          "; refused");
    return false;
  }
  sv::Prefs::SetInt(key, static_cast<int>(after > INT_MAX ? INT_MAX : after));
  return true;
}

int GlobalData::GetSingleRecord(SingleType type) const {
  const char* key = RecordKey(type);
  return key ? sv::Prefs::GetInt(key) : 0;
}

// Stores the record as given, without comparing it to the old one, so the caller decides whether
// it is a best. The upload runs even for a mode without a key.
void GlobalData::SingleRecordFlush(SingleType type, int record) {
  if (const char* key = RecordKey(type)) sv::Prefs::SetInt(key, record);
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->googleUploadLB(record, static_cast<int>(type));
}

// Returns the member itself. Changes made through the reference last only until the next call
// reads the store again, unless SaveChallengeProgress writes them.
ChallengeProgress& GlobalData::GetChallengeProgress() {
  if (sv::Prefs::HasKey("CD_Level")) {
    // The lower bound is left open so that a negative level still reaches the check below, which
    // resets level and score together.
    _challengeProgress.level = sv::Prefs::GetIntInRange(
        "CD_Level", 0, std::numeric_limits<int>::min(), kMaxChallengeLevel);
    _challengeProgress.score = sv::Prefs::GetInt("CD_Score");
    if (_challengeProgress.level < 0 || _challengeProgress.score < 0) {
      sv::Debug::LogWarning("GlobalData: the stored challenge progress (level " +
                            std::to_string(_challengeProgress.level) + ", score " +
                            std::to_string(_challengeProgress.score) + ") is not possible; starting over");
      SaveChallengeProgress({});
    }
  } else {
    SaveChallengeProgress(_challengeProgress);
  }
  return _challengeProgress;
}

void GlobalData::SaveChallengeProgress(const ChallengeProgress& progress) {
  _challengeProgress = progress;
  sv::Prefs::SetInt("CD_Level", progress.level);
  sv::Prefs::SetInt("CD_Score", progress.score);
}

bool GlobalData::IsBMGOn() { return SwitchOn("Music"); }
bool GlobalData::IsAudioOn() { return SwitchOn("Audio"); }
void GlobalData::SaveBMGPrefs(int val) { sv::Prefs::SetInt("Music", val); }
void GlobalData::SaveAudioPrefs(int val) { sv::Prefs::SetInt("Audio", val); }

int GlobalData::UsingBall() { return sv::Prefs::GetInt("Using_Ball_ID", 1); }
void GlobalData::SetUsingBall(int id) { sv::Prefs::SetInt("Using_Ball_ID", id); }

// The name is read again on each call, so a rename shows without a restart; the pointer refers to
// the member, not to a copy.
const PlayerInfo* GlobalData::Player() {
  if (!_userInfo) return nullptr;
  _userInfo->name = sv::Prefs::GetString("User_Name", "???");
  return &*_userInfo;
}

int GlobalData::At(const std::vector<int>& perCourt, int i) {
  if (i >= 0 && i < static_cast<int>(perCourt.size())) return perCourt[i];
  // Logs the court number rather than the index: with no court chosen, _gameSceneId 0 gives index
  // -1 and the line names court 0.
  sv::Debug::LogWarning("GlobalData: there is no court " + std::to_string(i + 1) + "; reads 0");
  return 0;
}

}  // namespace suite
