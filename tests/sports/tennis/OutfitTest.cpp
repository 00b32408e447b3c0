/*
 * Checks that outfit names lead to outfits and that the figures on the court wear them.
 * Outfit::Load takes a name and gives a result that tests false when the name is bad. ModifyOutfit
 * turns an outfit into colours and into shown or hidden hats, hair, glasses and skirt; after a
 * change to its outfit, SetOutfit has to be called to apply it.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/ModifyOutfit.h"
#include "sports/tennis/Outfit.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

// Relies on the dressed body being the figure's first child; another child placed before it would
// break this lookup.
ModifyOutfit& DressOf(sv::Component& figure) {
  return *figure.transform()->GetChild(0)->gameObject()->GetComponent<ModifyOutfit>();
}

TEST(OutfitTest, NamesFindTheirOutfitsAndEveryOpponentNumberHasOne) {
  EXPECT_TRUE(Outfit::Load("Player_0"));
  EXPECT_TRUE(Outfit::Load(Outfit::PlayerPath(Outfit::playerCount() - 1)));
  EXPECT_FALSE(Outfit::Load(Outfit::PlayerPath(Outfit::playerCount()))) << "ends the shop's row";
  EXPECT_TRUE(Outfit::Load("Outfit_0"));
  EXPECT_TRUE(Outfit::Load("Outfit_199"));
  EXPECT_TRUE(Outfit::Load("Outfit_100000")) << "the match counter grows without end";
  // These cover a missing number, a negative one, trailing letters, a space before the digit and
  // an unknown prefix.
  for (const char* bad : {"Outfit_", "Outfit_-1", "Outfit_2x", "Player_ 1", "Shirt_1", ""}) {
    EXPECT_FALSE(Outfit::Load(bad)) << bad;
  }
}

TEST_F(CourtTest, TheFiguresWearTheChosenFigureAndTheMatchCountersOutfit) {
  sv::Prefs::SetInt("Player", 4);
  sv::Prefs::SetInt("Match", 3);
  Enter();
  const Outfit chosen = *Outfit::Load("Player_4");
  const Outfit rival = *Outfit::Load("Outfit_3");
  ModifyOutfit& mine = DressOf(player());
  ModifyOutfit& theirs = DressOf(opponent());
  EXPECT_EQ(mine.character->slot(sv::FigureSlot::Shirt)->color, chosen.shirt);
  EXPECT_EQ(theirs.character->slot(sv::FigureSlot::Shirt)->color, rival.shirt);
  EXPECT_EQ(mine.skirt->activeSelf(), chosen.female);
  EXPECT_EQ(mine.glasses->activeSelf(), chosen.glasses);
  EXPECT_EQ(theirs.skirt->activeSelf(), rival.female);
  EXPECT_TRUE(mine.hats[0]->activeSelf());
  EXPECT_TRUE(mine.hair[1]->activeSelf());
  EXPECT_FALSE(mine.hair[0]->activeSelf());
}

TEST_F(CourtTest, AFemaleHatSitsForwardOnceHoweverOftenTheFigureIsDressed) {
  Enter();
  ModifyOutfit& dress = DressOf(player());
  dress.outfit = *Outfit::Load("Player_4");
  // The resting place of the hat is measured on a male outfit first. Dressing the female one twice
  // must then move it by kFemaleHatForward once, so the shift may not pile up on the current
  // position.
  dress.outfit->female = false;
  dress.SetOutfit();
  const sv::Vector3 rest = dress.hats[0]->transform()->localPosition();
  dress.outfit->female = true;
  dress.SetOutfit();
  dress.SetOutfit();
  EXPECT_NEAR(sv::Vector3::Distance(dress.hats[0]->transform()->localPosition(), rest),
              ModifyOutfit::kFemaleHatForward, 1e-5f);
  dress.outfit->hatType = 5;
  dress.SetOutfit();
  EXPECT_FALSE(dress.hats[0]->activeSelf()) << "a hat number beyond the list shows none";
}

}  // namespace
}  // namespace tennis::test
