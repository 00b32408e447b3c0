#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "basketball/suite/data/SuiteRecords.h"
#include "basketball/suite/data/SuiteTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// The suite's state for the whole run, on its persistent global object: the play choices of the
// next court, the wallet, the best scores, the challenge progress, the sound switches, the ball
// in use and the user. Everything that outlives a run is in the preference store; every other
// part of the suite reads and changes it only through here.
class GlobalData : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GlobalData";
  static sv::Ref<GlobalData> share;
  // The highest challenge level a store is read as: far beyond play, and low enough that the
  // level's target and time, counted on from the table, stay within int.
  static constexpr int kMaxChallengeLevel = 99999;

  ControllerMode _playModel = ControllerMode::None;
  SingleType _singleType = SingleType::NONE;
  ChallengeProgress _challengeProgress;
  std::optional<PlayerInfo> _userInfo;
  int _gameSceneId = 0;
  // Per court (index = court - 1).
  std::vector<int> _classicEntryFee{100, 200, 500, 1000, 2000};
  std::vector<int> _classicGameTime{60, 60, 60, 60, 60};
  std::vector<int> _touramentEntryFee{200, 400, 1000, 2000, 4000};
  std::vector<int> _touramentGameTime{60, 60, 60, 60, 60};

  void Awake() override;
  void Start() override;

  int GetUserMoney(MoneyType type) const;
  // Adds `val` (negative for a payment). A payment the balance cannot cover is refused with a
  // log line and changes nothing: false. Other currencies change nothing.
  bool AddUserMoney(MoneyType type, int val);
  int GetSingleRecord(SingleType type) const;
  void SingleRecordFlush(SingleType type, int record);
  ChallengeProgress& GetChallengeProgress();
  void SaveChallengeProgress(const ChallengeProgress& progress);

  int GetClassicEntryFee(int i) const { return At(_classicEntryFee, i); }
  int GetTouramentEntryFee(int i) const { return At(_touramentEntryFee, i); }
  int GetClassicPrize(int i) const { return 2 * GetClassicEntryFee(i); }
  int GetTouramentPrize(int i) const { return 4 * GetTouramentEntryFee(i); }
  int GetClassicGameTime(int i) const { return At(_classicGameTime, i); }
  int GetTouramentGameTime(int i) const { return At(_touramentGameTime, i); }
  int GetCurrentClassicGameTime() const { return GetClassicGameTime(_gameSceneId - 1); }
  int GetCurrentTouramentGameTime() const { return GetTouramentGameTime(_gameSceneId - 1); }

  // On only while the key holds 1; a missing key is first written as 1.
  static bool IsBMGOn();
  static bool IsAudioOn();
  static void SaveBMGPrefs(int val);
  static void SaveAudioPrefs(int val);

  static int UsingBall();
  static void SetUsingBall(int id);
  // The user with the stored name; absent before the object has started.
  const PlayerInfo* Player();
  int GameSceneID() const { return _gameSceneId; }

 private:
  // A court outside the settings reads 0, with a log line.
  static int At(const std::vector<int>& perCourt, int i);
};

}  // namespace suite
