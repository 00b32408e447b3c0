/*
 * Tests the small parts that the hub's games share: stored layouts and coins, the start overlay, a
 * timed hint and the camera that wins a level by looking long enough. Each test builds a tiny
 * scene in a LoadScene callback, wires the component's fields there, steps time and reads back
 * objects, texts or stored values. Stepped seconds run on even when the time scale is 0, which
 * lets a test tell game time from real time.
 */
#include <gtest/gtest.h>

#include "hub/CanvasKit.h"
#include "hub/CasualProgress.h"
#include "hub/ChainCanvas.h"
#include "hub/CoinCounter.h"
#include "hub/HideTextStart.h"
#include "hub/LevelManager.h"
#include "hub/SmoothLookAt.h"
#include "hub/TouchToStart.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace hub {
namespace {

using sv::GameObject;
using sv::Ref;
using sv::Vector3;

// Every casual game's layout key ("BallPump", "FingerRotation", "CardRotate", "ObjectMatching",
// "LevelsUnlocked") follows one rule: a stored index outside the layouts shows layout 0 and
// moves on to 0.
TEST(CasualProgress, OneLayoutRuleForEveryGame) {
  struct Case {
    int stored;  // -100: no key
    int shown;
    int next;
  };
  // With three layouts, 0, 1 and 2 move on to 1, 2 and 0. A stored 99 shows layout 0 and then
  // stores 0, so that layout comes up twice in a row.
  const Case cases[] = {{-100, 0, 1}, {0, 0, 1}, {1, 1, 2}, {2, 2, 0},
                        {3, 0, 0},    {99, 0, 0}, {-1, 0, 0}};
  sv::test::TestApp app;
  for (const char* key : {"BallPump", "FingerRotation", "CardRotate", "ObjectMatching", "LevelsUnlocked"}) {
    for (const Case& c : cases) {
      // AdvanceLayout stores a value in every round, so without this the case with no key would
      // find the last one's result.
      sv::Prefs::DeleteAll();
      if (c.stored != -100) sv::Prefs::SetInt(key, c.stored);
      EXPECT_EQ(CasualProgress::Layout(key, 3), c.shown) << key << " " << c.stored;
      CasualProgress::AdvanceLayout(key, 3);
      EXPECT_EQ(sv::Prefs::GetInt(key, -100), c.next) << key << " " << c.stored;
    }
  }
}

// The counter shows the stored wallet from the first frame and follows every change, whoever
// pays into it.
TEST(CoinCounter, ShowsTheStoredCoinsAndFollowsEveryChange) {
  sv::test::TestApp app;
  sv::Prefs::SetInt(CasualProgress::kCoins, 80);
  sv::Text* amount = nullptr;
  app.LoadScene("Counter", [&](sv::Scene&) {
    GameObject& root = *GameObject::Create("Canvas");
    CanvasKit::MakeCanvas(root, 0);
    amount = &CoinCounter::Badge(*root.transform(), {1, 1}, {-16, -20});
  });
  // Read before any step: the badge is already filled in when the load returns, so no frame shows
  // a wrong amount.
  EXPECT_EQ(amount->text(), "80");
  app.Step();
  CasualProgress::AddCoins(50);
  app.Step();
  EXPECT_EQ(amount->text(), "130");
  // Written straight to the store, past AddCoins, and the counter still has to notice.
  sv::Prefs::SetInt(CasualProgress::kCoins, 7);
  app.Step();
  EXPECT_EQ(amount->text(), "7");
  // The largest 32-bit int. Adding 50 to it would overflow, so AddCoins must stop at this value.
  sv::Prefs::SetInt(CasualProgress::kCoins, 2147483647);
  CasualProgress::AddCoins(50);
  app.Step();
  EXPECT_EQ(amount->text(), "2147483647") << "held at the limit";
}

TEST(LevelManager, ShowsOnlyTheStoredLayout) {
  struct Case {
    int stored;  // -1: no key
    int shown;   // -1: none
  };
  // Stricter than the layout rule above: a stored 3 or -2 does not fall back to layout 0 but
  // leaves all three layouts off.
  const Case cases[] = {{-1, 0}, {1, 1}, {2, 2}, {3, -1}, {-2, -1}};
  for (const Case& c : cases) {
    std::vector<Ref<GameObject>> layouts;
    sv::test::TestApp t;
    if (c.stored != -1) sv::Prefs::SetInt("BallPump", c.stored);
    t.LoadScene("levels", [&](sv::Scene&) {
      auto* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
      manager->requirePref = "BallPump";
      for (int i = 0; i < 3; ++i) layouts.push_back(GameObject::Create("Level" + std::to_string(i)));
      manager->levels.assign(layouts.begin(), layouts.end());
    });
    // No frame is stepped before this, so the manager must have made its choice by the time the
    // load returns.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(layouts[i]->activeSelf(), i == c.shown) << "stored " << c.stored << " layout " << i;
    }
    // levelShown gives back the stored index unchanged, even 3 or -2, for which no layout is on.
    EXPECT_EQ(LevelManager::instance->levelShown(), c.stored == -1 ? 0 : c.stored);
    EXPECT_EQ(sv::Debug::Contains("none is shown"), c.shown == -1) << c.stored;
  }
}

TEST(TouchToStart, HoldsTheSceneUntilPressedThenSwapsMenuForGame) {
  Ref<GameObject> overlay, hint, menu, game;
  sv::test::TestApp t;
  t.LoadScene("start", [&](sv::Scene&) {
    overlay = GameObject::Create("TouchToStart");
    hint = GameObject::Create("Hint", overlay->transform());
    overlay->AddComponent<TouchToStart>();
    menu = GameObject::Create("Menu");
    game = GameObject::Create("GamePlay");
    game->SetActive(false);
    overlay->GetComponent<TouchToStart>()->Menu = menu;
    overlay->GetComponent<TouchToStart>()->gamePlay = game;
  });
  t.Step();
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), TouchToStart::kHeldTimeScale);
  // Runs the click handler by its name, with no pointer involved; the call fails if nothing
  // answers to it.
  ASSERT_TRUE(t.Call("TouchToStart.OnClick"));
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_FALSE(overlay->activeSelf());
  // activeSelf ignores the parent, so the hint must have been switched off itself and not just
  // hidden along with the overlay.
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_TRUE(game->activeSelf());
}

TEST(HideTextStart, GoesFourSecondsAfterTheStart) {
  Ref<GameObject> text;
  sv::test::TestApp t;
  t.LoadScene("hint", [&](sv::Scene&) {
    text = GameObject::Create("Hint");
    text->AddComponent<HideTextStart>();
  });
  t.StepSeconds(3.9f);
  // The Ref turns false once its object is destroyed. The two steps end at 3.9 and 4.1 seconds,
  // one on each side of the four-second mark.
  EXPECT_TRUE(text);
  t.StepSeconds(0.2f);
  EXPECT_FALSE(text);
}

class SmoothLookAtTest : public ::testing::Test {
 protected:
  void Build(bool smooth) {
    t.LoadScene("look", [&, smooth](sv::Scene&) {
      // Won() reads the win panel through this canvas's static instance, so a scene in these tests
      // needs a canvas even when it has no camera to turn.
      ChainCanvas::Add(6);
      camera = GameObject::Create("Camera");
      target = GameObject::Create("Target");
      // A quarter turn to the right of where a new camera faces, so the angle still to go starts
      // at 90 degrees.
      target->transform()->SetPosition(Vector3(10, 0, 0));
      auto* look = camera->AddComponent<SmoothLookAt>();
      look->target = target->transform();
      look->smooth = smooth;
    });
  }
  bool Won() const { return MainCanvasScript::instance->LevelComplete->activeSelf(); }
  Vector3 Facing() const { return camera->transform()->forward(); }

  Ref<GameObject> camera, target;
  sv::test::TestApp t;
};

TEST_F(SmoothLookAtTest, TurnsGraduallyTowardTheTarget) {
  Build(true);
  t.Step();
  const float firstStep = Vector3::Angle(Facing(), Vector3::right());
  EXPECT_GT(firstStep, 45);  // a frame turns only part of the way
  t.StepSeconds(2);
  EXPECT_LT(Vector3::Angle(Facing(), Vector3::right()), 0.5f);
}

TEST_F(SmoothLookAtTest, FacesTheTargetAtOnceInImmediateMode) {
  Build(false);
  t.Step();
  EXPECT_LT(Vector3::Angle(Facing(), Vector3::right()), 0.01f);
}

TEST_F(SmoothLookAtTest, WinsTheLevelAfterTwentyFiveSecondsOfGameTime) {
  Build(true);
  sv::Time::SetTimeScale(0);
  // Longer than the time needed to win, but at a scale of 0 none of it counts.
  t.StepSeconds(30);
  EXPECT_FALSE(Won());
  sv::Time::SetTimeScale(1);
  // Stops half a second short of the win; the next step ends half a second past it.
  t.StepSeconds(SmoothLookAt::kCompleteAfter - 0.5f);
  EXPECT_FALSE(Won());
  t.StepSeconds(1);
  EXPECT_TRUE(Won());
  EXPECT_EQ(sv::Prefs::GetInt("LevelNumber", 1), 2);
}

TEST_F(SmoothLookAtTest, ASceneLeftEarlyNeverWins) {
  Build(true);
  t.StepSeconds(10);
  t.LoadScene("next", [](sv::Scene&) { ChainCanvas::Add(7); });
  // Together with the 10 seconds before, this makes 30, enough for a win if the old scene's timer
  // had lived on. Won() now looks at the new scene's panel.
  t.StepSeconds(20);
  EXPECT_FALSE(Won());
  EXPECT_EQ(sv::Prefs::GetInt("LevelNumber", 1), 1);
}

}  // namespace
}  // namespace hub
