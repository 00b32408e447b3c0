/*
 * Checks that a participant's setters keep its values in range and pass them on to the score label
 * and energy bar, and that Reset returns both the values and the display to their start. The
 * constructor builds the HUD objects in a scene and then attaches them to the player.
 */
#include <gtest/gtest.h>

#include "basketball/suite/court/EnergyBar.h"
#include "basketball/suite/court/GamePlayer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

// A participant wired to a HUD of its own: score label and energy bar.
class GamePlayerTest : public ::testing::Test {
 protected:
  GamePlayerTest() {
    t.LoadScene("Hud", [this](sv::Scene&) {
      score = sv::GameObject::Create("Score")->AddComponent<sv::Text>();
      auto* barObject = sv::GameObject::Create("Energy");
      bar = barObject->AddComponent<EnergyBar>();
      bar->_bar = barObject->AddComponent<sv::Image>();
      bar->_text = sv::GameObject::Create("Factor")->AddComponent<sv::Text>();
      // Entry 1 is the colour shown during the energy bonus; red makes it distinct from the white
      // expected after a reset.
      bar->_textColors[1] = sv::Color::red();
    });
    player.scoreText = score;
    player.energyBar = bar;
  }

  // Declared first and so destroyed last: the player goes before the app that runs the scene its
  // HUD pointers lead into.
  sv::test::TestApp t;
  sv::Text* score = nullptr;
  EnergyBar* bar = nullptr;
  GamePlayer player;
};

TEST_F(GamePlayerTest, EnergyIsClampedAndFillsTheBar) {
  struct Case {
    float set, stored;
  };
  // Energy is held to 0..100 and the bar shows it as a fraction: 130 is stored as 100 and fills
  // 1.0, while 40 fills 0.4.
  for (Case c : {Case{130, 100}, Case{-5, 0}, Case{40, 40}, Case{100, 100}}) {
    player.SetEnergy(c.set);
    EXPECT_EQ(player.Energy(), c.stored) << c.set;
    EXPECT_FLOAT_EQ(bar->_bar->fillAmount(), c.stored / 100) << c.set;
  }
}

TEST_F(GamePlayerTest, ResetClearsEverythingAndTheHud) {
  player.SetScore(12);
  player.SetScoreFactor(2);
  player.SetEnergy(100);
  player.SetEnergyBonus(true);
  EXPECT_EQ(bar->_text->color(), sv::Color::red());
  player.Goals = 4;
  player.MaxCombs = 3;
  player.hoopBonus = {1, 0, 2, 1, 1};
  EXPECT_EQ(player.HoopBonusCount(), 5);
  EXPECT_EQ(score->text(), "12");
  EXPECT_EQ(bar->_text->text(), "X2");

  player.Reset();
  EXPECT_EQ(player.Score(), 0);
  EXPECT_EQ(player.ScoreFactor(), 1);
  EXPECT_EQ(player.Energy(), 0);
  EXPECT_FALSE(player.EnergyBonus());
  // One sum covers three counters, which stood at 4 + 3 + 5 = 12 before the reset.
  EXPECT_EQ(player.Goals + player.MaxCombs + player.HoopBonusCount(), 0);
  EXPECT_EQ(score->text(), "0");
  EXPECT_EQ(bar->_text->text(), "X1");
  EXPECT_EQ(bar->_text->color(), sv::Color::white());
}

}  // namespace
}  // namespace suite
