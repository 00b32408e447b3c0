#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeMatch.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/match/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {

// Stands in for a state that is not a pitch state (the play after contact, its finish and the
// ends): it only records that it was entered, under the state's own class name.
class FakePlayState : public FSMState {
 public:
  FakePlayState(StateID id, FakeMatch& match) : FSMState(id), match_(match) {
    name_ = StateIDName(id);
    if (!name_.ends_with("State")) name_ += "State";
  }
  void DoBeforeEntering() override { match_.Record("enter " + name_); }
  void Reason() override {}
  void Act() override {}
  std::string_view ClassName() const override { return name_; }

 private:
  FakeMatch& match_;
  std::string name_;
};

// How a test's game starts.
struct MatchSetup {
  bool userIsHome = false;
  EInningHalf half = EInningHalf::Top;
  bool begun = true;
  EPlayStyle playStyle = EPlayStyle::Nothing;
  EMatchType type = EMatchType::QuickGame;
  EMatchInnings innings = EMatchInnings::nine;
  bool tutorial = false;
  // The match's own states after contact, in place of ones that only record their entering.
  bool playStates = false;
};

// A headless match scene: the baseball root with a new career, the crowd sounds, one fake for
// every service and the state machine. The game starts in the first inning's top half with the
// user's team visiting (so the user bats), its start already shown and the same batter up;
// `adjust` changes that before the scene wakes.
class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<sv::test::TestApp>(); }
  void TearDown() override { app.reset(); }

  void StartMatch(const MatchSetup& setup = {}) {
    app->LoadScene("main", [this, setup](sv::Scene&) {
      root = sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
      root->ActiveGame = MakeGame(setup);
      root->isTutorials = setup.tutorial;
      audio = sv::GameObject::Create("Audio")->AddComponent<AudioManager>();
      for (SoundIds id : {SoundIds::CrowdNormal, SoundIds::BgmBegin, SoundIds::CrowdHit,
                          SoundIds::CrowdBooShort, SoundIds::CrowdBigHit2, SoundIds::CrowdBoo2,
                          SoundIds::HomeRun, SoundIds::Hit}) {
        audio->AddSound(id);
      }
      fake = sv::GameObject::Create("Match")->AddComponent<FakeMatch>();
      control = sv::GameObject::Create("GameControl")->AddComponent<GameControl>();
      control->context.driver = fake;
      control->context.rules = fake;
      control->context.field = fake;
      control->context.camera = fake;
      control->context.screen = fake;
      if (!setup.playStates) {
        control->playStates = [this](StateID id, MatchContext&) {
          return std::make_shared<FakePlayState>(id, *fake);
        };
      }
    });
  }

  // A new application and match, for each row of a table.
  void StartFreshMatch(const MatchSetup& setup = {}) {
    app.reset();
    SetUp();
    StartMatch(setup);
  }

  static std::shared_ptr<GameData> MakeGame(const MatchSetup& setup) {
    auto game = std::make_shared<GameData>();
    game->Matchup = setup.type;
    game->MatchInnings = setup.innings;
    game->HomeTeam = std::make_shared<TeamData>();
    game->VisitingTeam = std::make_shared<TeamData>();
    (setup.userIsHome ? game->HomeTeam : game->VisitingTeam)->UserName = GlobeData::UserName;
    game->Scoreboard = std::make_shared<ScoreboardData>();
    game->Scoreboard->Inning = 1;
    game->Scoreboard->InningHalf = setup.half;
    game->beginOfGame = setup.begun;
    game->PlayStyle = setup.playStyle;
    return game;
  }

  std::string_view State() const {
    FSMState* state = control->fsm.CurrentState();
    return state ? state->ClassName() : "";
  }
  // Steps frame by frame until the machine is in that state; false after `maxFrames`.
  bool StepUntilState(std::string_view name, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && State() != name; ++i) app->Step();
    return State() == name;
  }
  // From the ready state straight to the pitch in the air (the fake asks for no dialog).
  void StepToPitch() {
    ASSERT_TRUE(StepUntilState("BallInTheAirState"));
    fake->calls.clear();
  }

  GameData& game() const { return *root->ActiveGame; }
  ScoreboardData& board() const { return *game().Scoreboard; }
  MyTeamData& career() const { return *root->StoreManager->myTeamData; }
  SettingData& settings() const { return *root->StoreManager->settingData; }
  bool Playing(SoundIds id) const {
    for (size_t i = 0; i < audio->soundIds.size(); ++i) {
      if (audio->soundIds[i] == id) return audio->audioSources[i]->isPlaying();
    }
    return false;
  }

  std::unique_ptr<sv::test::TestApp> app;
  AppManager* root = nullptr;
  AudioManager* audio = nullptr;
  FakeMatch* fake = nullptr;
  GameControl* control = nullptr;
};

}  // namespace baseball::testing
