#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "hub/ballpump/ChainResult.h"
#include "platform/anim/AnimationState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/math/Color32.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Window.h"
#include "platform/time/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/soccer/BallTarget.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperClone.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/GoalKeeperLevel.h"
#include "sports/soccer/GoalKeeperRecord.h"
#include "sports/soccer/KeeperMath.h"
#include "sports/soccer/MainMenuManager.h"
#include "sports/soccer/MyMultiSelection.h"
#include "sports/soccer/ShootRecord.h"
#include "sports/soccer/ShootOutScene.h"
#include "sports/soccer/SimpleMatchLogic.h"
#include "sports/soccer/SoundManager.h"
#include "sports/soccer/SwitchCamera.h"
#include "tests/sports/soccer/FreeKickFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace soccer::test {
namespace {

// The shoot-out at build index 12 of a chain whose next game (index 13) is an empty scene.
class ShootOutTest : public FreeKickTest {
 protected:
  static constexpr int kAfterShootOut = 13;

  ShootOutTest() {
    ShootOutScene::Register();
    sv::SceneManager::Register({kAfterShootOut, "AfterShootOut", [](sv::Scene&) {}});
  }
  ~ShootOutTest() override { hub::HandOffs::Unregister(ShootOutScene::kGame); }

  void EnterShootOut() {
    ASSERT_TRUE(t.LoadScene(ShootOutScene::kGame));
    t.Step(5);
  }
  SimpleMatchLogic& match() const { return *SimpleMatchLogic::share; }
  static bool Active(const char* name) {
    const sv::GameObject* object = sv::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  static constexpr int kKickFrames = 600;
  // Enters the shoot-out, misses the player's first kick and lets the computer's first kick go
  // from (0, -18) at `difficulty` with the generator seeded `seed`.
  bool PrepareComputerKick(int seed, float difficulty = 0) {
    EnterShootOut();
    match()._difficultyShootLevel = difficulty;
    Miss();
    if (!UntilKicks(1)) return false;
    t.StepSeconds(SimpleMatchLogic::kTurnDelay + 0.1f);
    kicker().reset(0, -18);
    GoalKeeper::share->reset();
    sv::Random::InitState(seed);
    return t.StepUntil([&] { return kicker()._isShootByAI; }, 3);
  }
  // Plays the computer's kick out (or `until` holds) with the player's keeper standing or, with
  // `walk`, walked on the move buttons toward the ball until it is in front of him; true when
  // it was kept out.
  bool ComputerKickKept(bool walk, const std::function<bool()>& until = [] { return false; }) {
    const GoalKeeper& keeper = *GoalKeeper::share;
    const char* held = nullptr;
    for (int frame = 0; frame < kKickFrames && match().match().Count() < 2 && !until();
         ++frame, t.Step()) {
      const float dx = BallTarget::share->Target().x - keeper.transform()->position().x;
      const char* want = !walk || keeper.Diving() || std::abs(dx) < 0.3f ? nullptr
                         : dx > 0                                        ? "ButtonGKLeft"
                                                                         : "ButtonGKRight";
      if (want != held) Hold(held, want);
      held = want;
    }
    return match().match().Count() == 2 && match().match().GoalsAI() == 0;
  }
  // Lets go of the move button `from` and holds `to` (either may be none).
  void Hold(const char* from, const char* to) {
    if (from) t.Release(*sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find(from)));
    if (to) t.Press(*sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find(to)));
  }
  // Steps until the match has counted `kicks` kicks.
  bool UntilKicks(int kicks, float maxSeconds = 12) {
    return t.StepUntil([&] { return match().match().Count() >= kicks; }, maxSeconds);
  }
};

TEST_F(ShootOutTest, ThePlayerKicksThenKeepsGoalWhileTheComputerKicks) {
  EnterShootOut();
  ASSERT_TRUE(GoalKeeperHorizontalFly::share->IsAIControl()) << "the player kicks first";
  EXPECT_TRUE(SwitchCamera::share->IsFront());
  EXPECT_FALSE(Active("ButtonGKLeft"));
  EXPECT_EQ(GoalKeeperLevel::share->level(), 0);
  EXPECT_EQ(match().textCountTurn->text(), "1");

  KickToward({2.8f, 0, 0.5f});
  ASSERT_TRUE(kicker()._isShoot) << "the swipe kicked";
  ASSERT_TRUE(UntilKicks(1));
  const auto played = [](SOUND_NAME name) {
    return sv::GameObject::Find("Sound" + std::to_string(static_cast<int>(name))) != nullptr;
  };
  EXPECT_TRUE(played(SOUND_NAME::Shoot)) << "the kick sounds";
  EXPECT_TRUE(played(SOUND_NAME::Crowd_Goal) || played(SOUND_NAME::Crowd_Out))
      << "the crowd answers the shot";
  t.StepSeconds(SimpleMatchLogic::kTurnDelay + 0.1f);
  EXPECT_FALSE(GoalKeeperHorizontalFly::share->IsAIControl()) << "now the player keeps goal";
  EXPECT_EQ(GoalKeeperLevel::share->level(), 13);
  EXPECT_FALSE(SwitchCamera::share->IsFront()) << "seen from behind the goal";
  EXPECT_TRUE(Active("ButtonGKLeft"));
  EXPECT_TRUE(Active("ButtonGKRight"));
  EXPECT_FALSE(kicker()._isShootByAI) << "the computer waits before it kicks";

  const float keeperX = GoalKeeper::share->transform()->position().x;
  const size_t logged = sv::Debug::Lines().size();
  GoalKeeperHorizontalFly::share->MoveGKToLeft();
  t.StepSeconds(0.5f);
  GoalKeeperHorizontalFly::share->MoveGKStop();
  for (size_t k = logged; k < sv::Debug::Lines().size(); ++k) {
    EXPECT_NE(sv::Debug::Lines()[k].level, sv::LogLevel::Error)
        << sv::Debug::Lines()[k].text << ": a keeper's walk is no error";
  }
  EXPECT_GT(GoalKeeper::share->transform()->position().x, keeperX + 0.3f)
      << "the left button walks the keeper to the screen's left, seen from behind the goal";

  ASSERT_TRUE(t.StepUntil([&] { return kicker()._isShootByAI; }, 3)) << "the computer kicks";
  t.Step(3);
  EXPECT_GT(kicker()._ball->velocity().z, 10) << "toward the goal";
  ASSERT_TRUE(UntilKicks(2, 6)) << "the judge decides the computer's kick";
  t.StepSeconds(SimpleMatchLogic::kTurnDelay + 0.1f);
  EXPECT_TRUE(GoalKeeperHorizontalFly::share->IsAIControl());
  EXPECT_EQ(GoalKeeperLevel::share->level(), 0) << "the computer's level comes back";
  EXPECT_EQ(match().textCountTurn->text(), "2");
}

TEST_F(ShootOutTest, AMatchWithoutAPlayersGoalEndsWithTheFailPanel) {
  EnterShootOut();
  for (int kick = 0; kick < 10; kick += 2) {
    ASSERT_TRUE(t.StepUntil([&] { return kicker()._isShooting && match().match().PlayerKicks() &&
                                         GoalKeeperHorizontalFly::share->IsAIControl(); },
                            12))
        << "kick " << kick;
    t.Step(2);
    KickToward({9, 0, 0});
    ASSERT_TRUE(UntilKicks(kick + 2, 20)) << "kick " << kick;
  }
  ASSERT_TRUE(t.StepUntil([&] { return FailShown(); }, 4));
  EXPECT_EQ(match().match().GoalsMe(), 0);
  EXPECT_FALSE(WinShown());
  EXPECT_EQ(match().textResult->text(), match().match().GoalsAI() > 0 ? "You Lose" : "Duel");
  EXPECT_TRUE(match().panelResult->activeSelf());
}

// Each computer kick leaves one marker at each waypoint of its path on the kicker; the next
// kick's markers replace them.
TEST_F(ShootOutTest, TheComputersPathIsMarkedAtEachWaypoint) {
  ASSERT_TRUE(PrepareComputerKick(1));
  const MyMultiSelection& markers = *kicker()._multiSelection;
  auto marked = [&] {
    ASSERT_EQ(markers.count, static_cast<int>(kicker()._ballPath.size()));
    ASSERT_EQ(markers._gos.size(), kicker()._ballPath.size());
    for (size_t i = 0; i < markers._gos.size(); ++i) {
      ASSERT_TRUE(markers._gos[i]);
      EXPECT_EQ(markers._gos[i]->transform()->position(), kicker()._ballPath[i]);
    }
  };
  marked();
  ASSERT_GT(markers.count, 2);
  const sv::Ref<sv::GameObject> first = markers._gos.front();
  kicker().reset(0, -18);
  kicker().shoot();
  t.Step();
  marked();
  EXPECT_FALSE(first) << "the last kick's markers are gone";
}

// The keeper reads a curling kick by its path: a third of a second out, the target it dives
// for is where the ball will cross, where the line of the ball's passing flight is far off.
TEST_F(ShootOutTest, TheKeeperReadsWhereACurlingKickWillCross) {
  for (int seed : {1, 4, 11, 12}) {
    SCOPED_TRACE(seed);
    sv::Vector3 read, line, crossed;
    ASSERT_TRUE(PrepareComputerKick(seed));
    GoalKeeper::share->gameObject()->SetActive(false);  // nothing stops the ball
    const sv::Transform& ball = *kicker().transform();
    const sv::Rigidbody& body = *kicker()._ball;
    for (int frame = 0; frame < kKickFrames && crossed == sv::Vector3{}; ++frame, t.Step()) {
      if (read == sv::Vector3{} && ball.position().z > -10) {
        read = BallTarget::share->Target();
        line = KeeperMath::PredictTarget(ball.position(), body.velocity(), {0, 0, -0.5f},
                                         {0, 0, 1});
      }
      if (ball.position().z > -0.5f) crossed = ball.position();
    }
    ASSERT_NE(crossed, sv::Vector3{}) << "the kick reached the goal";
    EXPECT_NEAR(read.x, crossed.x, 0.25f);
    EXPECT_NEAR(read.y, crossed.y, 0.3f);
    EXPECT_GT((line - crossed).magnitude(), (read - crossed).magnitude() + 0.3f);
  }
}

// The player's keeper dives by itself; walking it toward the ball on the buttons saves a kick
// aimed by the post that it concedes when left standing.
TEST_F(ShootOutTest, AKeeperWalkedTowardTheKickSavesWhatAKeeperLeftStandingConcedes) {
  constexpr int kCornerKick = 20;
  constexpr float kByThePost = 1;
  ASSERT_TRUE(PrepareComputerKick(kCornerKick, kByThePost));
  EXPECT_FALSE(ComputerKickKept(false)) << "too far from the keeper in the middle";
  ASSERT_TRUE(PrepareComputerKick(kCornerKick, kByThePost));
  bool touched = false;
  GoalKeeper::EventBallHitGK.Subscribe(this, [&] { touched = true; });
  EXPECT_TRUE(ComputerKickKept(true));
  GoalKeeper::EventBallHitGK.Unsubscribe(this);
  EXPECT_TRUE(touched) << "the keeper got to it";
  EXPECT_EQ(match().textCountGoalAI->text(), "0");
}

// A goal is told by the area it went in through, and lights every area's pane (the top and
// top-left ones faintly) until the top one has faded out.
TEST_F(ShootOutTest, AGoalIsToldByItsAreaAndLightsTheAreas) {
  EnterShootOut();
  GoalDetermine& judge = *GoalDetermine::share;
  Area told = Area::None;
  GoalDetermine::EventFinishShoot.Subscribe(this, [&](bool isGoal, Area area) {
    if (isGoal) told = area;
  });
  const struct {
    sv::Vector3 at;
    Area area;
  } cases[] = {
      {{0, 2.2f, 0.5f}, Area::Top},          {{-3.2f, 1, 0.5f}, Area::Left},
      {{3.2f, 1, 0.5f}, Area::Right},        {{-3.2f, 2.2f, 0.5f}, Area::CornerLeft},
      {{3.2f, 2.2f, 0.5f}, Area::CornerRight}, {{0.5f, 1, 0.5f}, Area::Normal},
  };
  for (const auto& c : cases) {
    told = Area::None;
    judge.eventShoot();
    kicker()._ball->SetPosition(c.at);
    kicker()._ball->SetVelocity({0, 0, 1});
    t.Step();
    EXPECT_EQ(told, c.area) << c.at.x << ", " << c.at.y;
  }
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
  const char* panes[] = {"AreaTopFlash", "AreaLeftFlash", "AreaRightFlash",
                         "AreaCornerLeftFlash", "AreaCornerRightFlash"};
  for (const char* pane : panes) EXPECT_TRUE(Active(pane)) << pane;
  EXPECT_NEAR(judge._effectCornerLeft->material()->color.a, 0.196f, 1e-4f);
  t.StepSeconds(2.1f);
  for (const char* pane : panes) EXPECT_FALSE(Active(pane)) << pane;
}

// From behind the goal the player sees the computer's kicker at the ball; from behind the ball
// (the player kicks) no kicker stands in the way.
TEST_F(ShootOutTest, TheKeeperSeesTheComputersKickerAtTheBall) {
  EnterShootOut();
  EXPECT_FALSE(Active("Player")) << "the player kicks first";
  Miss();
  ASSERT_TRUE(UntilKicks(1));
  ASSERT_TRUE(t.StepUntil([&] { return !SwitchCamera::share->IsFront(); }, 4));
  ASSERT_TRUE(t.StepUntil([&] { return kicker()._isShootByAI; }, 4));
  ASSERT_TRUE(Active("Player"));
  const sv::Vector3 root = sv::GameObject::Find("Player")->transform()->position();
  const sv::Vector3 spot{kicker().BallPositionX(), 0, kicker().BallPositionZ()};
  EXPECT_LT(sv::Vector2::Distance({root.x, root.z}, {spot.x, spot.z}), 1e-3f);
  const sv::Camera& view = *SwitchCamera::share->_cameraBack->GetComponent<sv::Camera>();
  const sv::Vector3 feet = sv::GameObject::Find("Kicker")->transform()->position();
  for (float height : {0.1f, 1.7f}) {
    const sv::Vector3 at = view.WorldToViewportPoint(feet + sv::Vector3{0, height, 0});
    EXPECT_GT(at.z, 0);
    EXPECT_GT(at.x, 0.05f);
    EXPECT_LT(at.x, 0.95f);
    EXPECT_GT(at.y, 0.05f);
    EXPECT_LT(at.y, 0.95f);
  }
}

// The crowd plays under the match from the start, looping, and goes quiet while the game is
// paused.
TEST_F(ShootOutTest, TheCrowdPlaysUnderTheMatchAndPausesWithTheGame) {
  EnterShootOut();
  const auto* crowd = sv::GameObject::Find(
      "Sound" + std::to_string(static_cast<int>(SOUND_NAME::BG_Crowd)));
  ASSERT_NE(crowd, nullptr);
  const auto& source = *crowd->GetComponent<sv::AudioSource>();
  EXPECT_TRUE(source.loop);
  EXPECT_TRUE(source.isPlaying());
  sv::Application::Current()->SetPaused(true);
  EXPECT_TRUE(source.mute);
  EXPECT_TRUE(sv::Debug::Contains("Pause : True"));
  sv::Application::Current()->SetPaused(false);
  EXPECT_FALSE(source.mute);
  EXPECT_TRUE(SoundManager::share->isSFXOn) << "the switches come back as they were";
}

// Clearing the sounds stops and removes every sound object, the crowd too; the next sound makes
// its object afresh, and the crowd can be started again.
TEST_F(ShootOutTest, ClearingTheSoundsRemovesEverySoundObject) {
  EnterShootOut();
  SoundManager& sounds = *SoundManager::share;
  sounds.onClick_Button();
  const auto object = [](SOUND_NAME name) {
    return sv::GameObject::Find("Sound" + std::to_string(static_cast<int>(name)));
  };
  const sv::Ref<sv::AudioSource> crowd = object(SOUND_NAME::BG_Crowd)->GetComponent<sv::AudioSource>();
  ASSERT_NE(object(SOUND_NAME::Button), nullptr);
  sounds.clearAll();
  EXPECT_FALSE(crowd->isPlaying());
  EXPECT_EQ(sounds.currentThemeSound, SOUND_NAME::None);
  t.Step();
  EXPECT_FALSE(crowd) << "gone";
  EXPECT_EQ(object(SOUND_NAME::Button), nullptr);
  sounds.onClick_Button();
  sounds.playSoundBackGround(SOUND_NAME::BG_Crowd);
  ASSERT_NE(object(SOUND_NAME::Button), nullptr);
  ASSERT_NE(object(SOUND_NAME::BG_Crowd), nullptr);
  EXPECT_TRUE(object(SOUND_NAME::BG_Crowd)->GetComponent<sv::AudioSource>()->isPlaying());
}

// The developer replay: the last kick's ball and keeper are kept from the kick on, and played
// back frame by frame with the keeper's own control off until the replay ends.
TEST_F(ShootOutTest, TheLastKickReplaysBallAndKeeperFrameByFrame) {
  ASSERT_TRUE(PrepareComputerKick(16));
  EXPECT_TRUE(sv::Debug::Contains("Start Record time : "));
  ComputerKickKept(false);
  t.StepSeconds(SimpleMatchLogic::kTurnDelay + 0.1f);
  EXPECT_TRUE(sv::Debug::Contains("End Record time : ")) << "the next turn ends the keeper's";
  ShootRecord& ball = *ShootRecord::share;
  GoalKeeperRecord& keeper = *GoalKeeperRecord::share;
  ASSERT_GT(ball.ballRecordPosRot.size(), 10u);
  EXPECT_GT(ball.ballRecordPosRot.back().first.z, -kicker()._ballControlLimit / 2 - 1)
      << "kept until the ball nears the goal";
  ASSERT_GT(keeper.positionGK.size(), ball.ballRecordPosRot.size()) << "the keeper to the end";
  const sv::Vector3 dived = keeper.positionGK.back();

  t.PressKey(sv::KeyCode::F1);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "ButtonReplay"));
  EXPECT_NEAR((kicker().transform()->position() - ball.ballRecordPosRot[0].first).magnitude(), 0,
              0.05f);
  EXPECT_FALSE(GoalKeeper::share->isActiveAndEnabled()) << "the keeper does not play itself";
  EXPECT_FALSE(GoalKeeperHorizontalFly::share->isActiveAndEnabled());
  ASSERT_TRUE(t.StepUntil([&] { return !keeper.shouldReplay; }, 5));
  EXPECT_NEAR((GoalKeeper::share->transform()->position() - dived).magnitude(), 0, 1e-3f);
  EXPECT_TRUE(GoalKeeper::share->isActiveAndEnabled()) << "back in control";
  EXPECT_FALSE(ball.shouldReplay);
}

// Drawn as the ball comes, the saving keeper is a figure flying across the goal, off the
// ground: the pixels that the keeper makes (those that change when it is hidden) lie in a wide,
// flat band well above the goal line.
TEST_F(ShootOutTest, ASaveIsDrawnAsTheKeeperFlyingAcrossTheGoal) {
  constexpr int kWidth = 540, kHeight = 960;
  constexpr int kGoalLineRow = 338;  // from the bottom, seen from behind the goal
  std::string error;
  auto window = sv::Window::Open({"shootout", kWidth, kHeight, true, false}, error);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(PrepareComputerKick(26));
  const auto handsOut = [] {
    const sv::AnimationState* dive = GoalKeeper::share->Diving();
    return dive && dive->normalizedTime() > 0.85f;
  };
  ComputerKickKept(true, handsOut);
  ASSERT_TRUE(handsOut());
  sv::Time::SetTimeScale(0);  // the moment held while it is drawn twice
  t.Step(2);
  EXPECT_TRUE(window->Screenshot((std::filesystem::current_path() / "shootout_save.png").string()));
  const std::vector<sv::Color32> with = window->ReadPixels();
  GoalKeeper::share->gameObject()->SetActive(false);
  t.Step(2);
  const std::vector<sv::Color32> without = window->ReadPixels();
  sv::Time::SetTimeScale(1);
  int lowest = kHeight, highest = 0, left = kWidth, right = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const sv::Color32 a = with[static_cast<size_t>(y * kWidth + x)];
      const sv::Color32 b = without[static_cast<size_t>(y * kWidth + x)];
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40) continue;
      lowest = std::min(lowest, y), highest = std::max(highest, y);
      left = std::min(left, x), right = std::max(right, x);
    }
  }
  ASSERT_GT(right, left) << "the keeper is drawn";
  EXPECT_GT(right - left, 2 * (highest - lowest)) << "stretched out across, not standing";
  EXPECT_GT(lowest, kGoalLineRow + 60) << "off the ground";
}

// F1 shows the developer's tuning panel over the match: its sliders set the keeper and the
// computer's kick, and its button kicks for the computer at once.
TEST_F(ShootOutTest, TheTuningPanelSetsKeeperAndComputerKick) {
  EnterShootOut();
  EXPECT_FALSE(Active("TuningPanel"));
  t.PressKey(sv::KeyCode::F1);
  ASSERT_TRUE(Active("TuningPanel"));
  const auto slider = [](const char* name) {
    return sv::GameObject::Find(name)->GetComponent<sv::Slider>();
  };
  slider("KEEPER LEVEL")->SetValue(5.4f);
  EXPECT_EQ(GoalKeeperLevel::share->level(), 5);
  EXPECT_EQ(sv::GameObject::Find("KEEPER LEVELValue")->GetComponentInChildren<sv::Text>()->text(),
            "5");
  slider("CPU SIDE")->SetValue(0);
  slider("CPU AIM")->SetValue(1);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "ButtonShootAI"));
  EXPECT_TRUE(kicker()._isShootByAI);
  EXPECT_LT(kicker()._ballPath.front().x, -2) << "toward the left post, as aimed";
  const std::string offset =
      sv::GameObject::Find("CurveRange")->GetComponentInChildren<sv::Text>()->text();
  EXPECT_EQ(offset.size() - offset.find('.'), 5u) << offset << ": four decimals";
  EXPECT_NE(offset, "0.0000") << "the computer's kick told its curl";
  t.PressKey(sv::KeyCode::F1);
  EXPECT_FALSE(Active("TuningPanel"));
}

// The keeper's unseen double holds the dive the keeper would play: its hands stretch far to the
// side in the wide dive and hardly at all in the catch overhead, and the keeper flies only the
// rest of the way to the ball.
TEST_F(ShootOutTest, TheKeepersDoubleTellsHowFarTheHandsStretchInTheDive) {
  EnterShootOut();
  GoalKeeperClone& clone = *GoalKeeperClone::share;
  for (const auto* drawn : clone.gameObject()->GetComponentsInChildren<sv::Renderer>()) {
    EXPECT_FALSE(drawn->enabled()) << "never seen";
  }
  ASSERT_NE(clone.Current(), nullptr);
  EXPECT_EQ(clone.Current()->name(), GoalKeeper::kSave);
  const float wide = clone.nearDistanceLeft;
  clone.Rehearse(GoalKeeper::kSaveCenter);
  EXPECT_GT(wide, 1);
  EXPECT_LT(clone.nearDistanceLeft, 0.5f);
}

// The chain's next-level action leaves the shoot-out through its MainMenuManager; with none in
// the scene the chain hands over nothing.
TEST_F(ShootOutTest, TheWinPanelHandsOverToTheNextGameThroughTheMainMenuManager) {
  EnterShootOut();
  EXPECT_EQ(MainMenuManager::share->currentscene, 11);
  hub::ChainResult::ShowWon();
  t.StepSeconds(2);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(ActiveIndex(), kAfterShootOut);

  EnterShootOut();
  sv::GameObject::Destroy(MainMenuManager::share->gameObject());
  t.Step();
  ASSERT_FALSE(MainMenuManager::share) << "a destroyed manager reads as absent";
  hub::ChainResult::ShowWon();
  t.StepSeconds(2);
  sv::test::UiHelpers::PressButton(t, "NextButton");
  t.Step(2);
  EXPECT_EQ(ActiveIndex(), ShootOutScene::kGame) << "nothing is loaded";
}

}  // namespace
}  // namespace soccer::test
