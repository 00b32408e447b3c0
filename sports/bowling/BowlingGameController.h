#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "sports/bowling/BowlingScoreBoard.h"

namespace sv {
class Rigidbody;
class Text;
}  // namespace sv

namespace bowling {

class SceneTexture;

// Game 14 of the chain: one frame of at most two throws at ten pins. A touch in the strip at
// the bottom of the screen slides the ball across; a flick up the screen throws it. Physics
// rolls the ball and knocks the pins over; the controller keeps the ball rolling, walls in the
// deck, waits for the pins to settle, counts them and shows the chain's win panel when all ten
// are down after the first or the second throw, its fail panel when one stands after the
// second. Times are milliseconds of the run's real clock, as the device's tick count is.
// On the bowling game's own lane (`fullGame`) the same throws make a ten-frame game instead:
// each throw is recorded on the score sheet, the rack follows the frames, and the last throw
// of the tenth frame records the statistics and shows the result panel.
class BowlingGameController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BowlingGameController";

  static constexpr int GAME_MODE_SINGLE_PLAYER = 0;
  static constexpr int GAME_MODE_MULTI_PLAYER = 1;
  static constexpr int MAX_ROUND = 21;
  static constexpr int BATTLE_COUNT = 10;
  static constexpr float WALKWAY_HEIGHT = 82;
  static constexpr float BALL_DIAM = 0.25f;
  static constexpr float RUNWAY_WIDTH = 1.05f;

  static constexpr int GAME_STATUS_PREPARE = 1;
  static constexpr int GAME_STATUS_THROW = 2;
  static constexpr int GAME_STATUS_FLICK_BALL = 3;
  static constexpr int GAME_BALL_RUNNING = 4;
  static constexpr int GAME_BALL_COLLIDERED = 5;
  static constexpr int GAME_STATUS_REST = 6;
  static constexpr int GAME_STATUS_NEXT_ROUND = 8;
  static constexpr int GAME_STATUS_SHOW_RESULT = 9;
  static constexpr int GAME_STATUS_GAME_OVER = 10;

  static constexpr int kCountAfterMs = 600;     // the pins are counted this long after the deck
  static constexpr int kCountByMs = 5000;       // and at the latest this long after it
  static constexpr int kRestMs = 600;           // before the fallen pins go
  static constexpr float kSettledSpeed = 0.02f;
  static constexpr float kRateAfterSeconds = 2.5f;  // the final score alone, before the prompt

  static sv::Ref<BowlingGameController> instance;
  // The bowling game's own scenes, by name.
  static constexpr const char* kMenuScene = "BowlingMenu";
  static constexpr const char* kFullGameScene = "BowlingFullGame";
  static constexpr const char* kStatisticsScene = "BowlingStatistics";
  // The mode the menu chose for the next full game.
  static int selectedPlayerMode;

  // Scene settings.
  std::vector<sv::Ref<sv::GameObject>> battles;  // the ten pins, named "pin..."
  sv::Ref<sv::GameObject> ballObject;
  sv::Ref<sv::GameObject> floorObject;
  sv::Ref<sv::GameObject> backCamera;
  sv::Ref<sv::GameObject> fingerTrail;
  sv::Ref<sv::GameObject> guiBackground;
  sv::Ref<sv::GameObject> playerTurn;
  sv::Ref<sv::GameObject> anim_word_lets, anim_word_bowl;
  sv::Ref<sv::GameObject> anim_word_strike, anim_word_spare, anim_word_turkey;
  sv::Ref<sv::GameObject> anim_word_player1, anim_word_player2;
  sv::Ref<sv::GameObject> Particle;
  sv::Ref<sv::Text> ShotText;
  int currentscene = 0;
  bool fullGame = false;
  // The score sheet's labels (full game).
  ScoreSheetLabels scoreSheet;
  // The result panel (full game): shown at the end, with the final score's digits (units, tens,
  // hundreds).
  sv::Ref<sv::GameObject> gui_texture_score_background;
  std::array<sv::Ref<sv::Text>, 3> gui_text_final_score;
  // The two-player result on the same panel: the winner and each player's summary.
  sv::Ref<sv::GameObject> singleResult;
  sv::Ref<sv::Text> GUI_Text_winner_message, GUI_Text_player_one_message, GUI_Text_player_two_message;
  sv::Ref<sv::GameObject> statisticsButton;  // single player only
  // The rating prompt, shown over the result until it is answered once.
  sv::Ref<sv::GameObject> ratePrompt;

  // Run-time state.
  std::array<bool, BATTLE_COUNT> battleActives{};
  float gutter_ball_factor = 0;
  int gameStatus = 0;
  int roundRef = 0;
  int shotno = 2;
  int standBattleCount = BATTLE_COUNT;
  bool guttered = false;
  int playedTimes = 0;
  int playerMode = GAME_MODE_SINGLE_PLAYER;
  float screenWidth = 0, screenHeight = 0;
  float screenWidthScale = 0, screenHeightScale = 0;
  float scrollBallLimit = 0;
  float PIXEL_TO_WORLD_RATIO = 0;
  int colliderStartTime = 0, colliderEndTime = 0;
  // The full game's sheets: one player's, or each of two players' over the same labels, and the
  // current one.
  std::unique_ptr<BowlingScoreBoard> scoreBoardForPlayer1, scoreBoardForPlayer2;
  BowlingScoreBoard* scoreBoardRef = nullptr;
  int curPlayer = 0;

  // The chain's hand-off: loads build index `currentscene` + 2.
  void next();
  // The result panel's buttons (full game).
  void playAgain();
  void mainMenu();
  void statistics();
  // The rating prompt's answers: either way it is not asked again.
  void rateOk();
  void rateNo();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // The pins marked standing.
  int standing() const;
  const sv::MethodTable& Methods() const override;

 private:
  struct Pose {
    sv::Vector3 position;
    sv::Quaternion rotation;
  };

  static int Now();
  void MeasureScreen();
  void NewGame();
  void Opening();
  void Prepare();
  void Slide(sv::Vector2 at);
  void Capture();
  void PlaceTrail(sv::Vector2 at);
  void Throw();
  void Roll();
  void Walls();
  void WaitForPins();
  void Decide();
  void Rest();
  void NextRound();
  void ShowResult();
  void initScoreBoard(const SceneTexture& texture);
  void StartSheets();
  void Record();
  void Cheer(const BowlingScoreBoard& sheet, int knocked);
  void onGameOver();
  bool Rating() const;
  sv::Routine AskRating();
  void resetFinalScore();
  void recordForStatistics();
  void SwitchTurn();
  void showMultiPlayerResultLayer();
  static std::string createPlayeInfo(const BowlingScoreBoard& scoreBoard);
  void FullRack();
  void PutBack(int pin);
  void PutBackStanding();
  void ResetBall();
  sv::Rigidbody* Ball() const;
  sv::Rigidbody* Pin(int pin) const;
  bool Shown(int pin) const;

  std::array<Pose, BATTLE_COUNT> battlePoses_{};
  Pose ballStart_;
  sv::Vector2 fingerStartPosition_, fingerEndPosition_;
  int startTimeTic_ = 0, fingerEndTimeTic_ = 0;
  float fingerMaxPosition_ = 0, fingerMinPosition_ = 0;
  Pose cameraBegin_;
  Pose cameraNear_;
  bool moveCameraForward_ = false, moveCameraBack_ = false, cameraSwitched_ = false;
  int pinsUp_ = BATTLE_COUNT;  // standing when the ball was thrown
  bool nextFullRack_ = true;
  int nextRoundRef_ = 0;
  std::array<int, 2> rounds_{};  // each player's round while the other throws
};

}  // namespace bowling
