#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/time/Routine.h"

namespace sv {
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace sv

namespace tennis {

class CameraMovement;
class Opponent;
class PowerupBallSpawner;
class TennisBall;
class TennisPlayer;
class VisitorSpawner;

struct ColorScheme {
  sv::Color floor, background, court;
};

// Game 13 of the chain: a match between the user's player and the computer opponent. It
// creates the ball of every serve, judges the court volumes by the last hitter, counts the
// points, runs the timed reset between points with the serves alternating, and ends the match
// through the chain's panels once a side reaches the stored points to win. A bonus round (the
// `bonus` scene setting) pays a diamond for every target broken on the opponent instead.
class TennisGameManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TennisGameManager";
  static constexpr const char* kPointsToWinKey = "PointsToWin";
  static constexpr const char* kDiamondsKey = "Diamonds";
  static constexpr const char* kBonusMaxKey = "Bonus max";
  // Tennis's own mute switch: the basketball games keep "Audio" with the opposite sense (1 is
  // sound on there), so the two must not share a key.
  static constexpr const char* kAudioKey = "Tennis Audio";
  static constexpr const char* kHapticKey = "Haptic";
  static constexpr const char* kMatchKey = "Match";
  static constexpr int kCharacterPrice = 20;
  static constexpr float kBallAfterPoint = 1.5f;  // seconds a finished point's ball stays

  static sv::Ref<TennisGameManager> instance;

  // Scene settings.
  bool playerServeOnly = false;
  int pointsToWin = 3;
  sv::Ref<sv::GameObject> canvas;
  sv::Ref<VisitorSpawner> visitors;
  sv::Ref<CameraMovement> cameraMovement;
  sv::Template ball;
  sv::Ref<TennisPlayer> player;
  sv::Ref<Opponent> opponent;
  sv::Ref<sv::Transform> spawnPos;
  sv::Ref<sv::Transform> opponentSpawnPos;
  sv::Ref<sv::Text> countDown;
  sv::Ref<sv::Transform> scoreCamTarget;
  std::vector<sv::Ref<sv::GameObject>> confetti;
  sv::Ref<sv::Text> playerPointsLabel, opponentPointsLabel;
  sv::Ref<sv::GameObject> matchPoint;
  std::vector<ColorScheme> colorSchemes;
  sv::MaterialPtr floor, stadium, court;
  sv::Ref<sv::AudioSource> scorePointAudio, losePointAudio, matchPointAudio;
  sv::Ref<sv::GameObject> audioLine, vibrateLine;
  sv::Ref<sv::GameObject> pausePanel;
  sv::Ref<sv::GameObject> characterAvailableIcon;
  sv::Ref<PowerupBallSpawner> powerups;  // the scene's one power-up spawner
  bool bonus = false;
  sv::Ref<sv::GameObject> bonuspopup;  // the bonus round's pay-out, holding its label
  sv::Ref<sv::Text> bonuspopupLabel;
  sv::Ref<sv::Text> diamondsLabel;
  int maxBonusTargets = 6;
  int currentscene = 0;

  // Run-time state.
  int playerPoints = 0, opponentPoints = 0;
  sv::Ref<TennisBall> ballScript;
  bool resetting = false;
  bool playerServe = false;
  int bonusDiamonds = 0;
  bool useHapticFeedback = true;
  // The match has been decided: no more points count and no more serves come.
  bool matchOver = false;

  // The chain's hand-off: loads build index `currentscene` + 2.
  void next();
  void Serve();
  void CourtTriggered(bool net);
  void WinPoint();
  void LosePoint();
  void FireBall();
  void Out() { LosePoint(); }
  void AddBonus();
  void Pause();
  void SetAudio(bool change);
  void SetHaptic(bool change);
  void CharacterSelection();
  // The sound and vibration buttons.
  void SoundButton() { SetAudio(true); }
  void VibrationButton() { SetHaptic(true); }
  void Home();
  // One medium pulse, when the vibration setting is on.
  void Pulse() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  const sv::MethodTable& Methods() const override;

 private:
  void Point(bool won);
  sv::Routine Reset(bool won);
  sv::Routine Celebrate(bool won);
  sv::Routine Decide();
  sv::Routine OpponentServe();
  sv::Routine MatchEnd(bool won);
  sv::Routine BonusEnd();
  sv::Routine Freeze();
  void ShowScore();
  void PickColors();

  sv::Coroutine freeze_;
  bool paused_ = false;
};

}  // namespace tennis
