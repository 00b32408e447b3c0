/*
 * Samples single pixels of the drawn team pictures and compares them, within a small tolerance,
 * with colours asked from TeamColors or from the kit materials. The expected colours are therefore
 * not written down here, while the sampled positions are: moving a ring, seam or cap in the
 * drawing means moving the samples too. The last test goes through a widget instead and recognises
 * the picture by its texture name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "baseball/field/KitMaterials.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/shell/TeamPictures.h"
#include "platform/core/GameObject.h"
#include "platform/ui2d/UITexture.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

// Each channel, alpha included, may be off by up to 2: 200 against 202 passes, 200 against 203
// does not, and one channel beyond the limit is enough to fail.
bool Near(sv::Color32 a, sv::Color32 b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2 &&
         std::abs(a.a - b.a) <= 2;
}

TEST(TeamPictures, InitialsTakeTheFirstLetterOfUpToThreeWords) {
  EXPECT_EQ(TeamPictures::Initials("Harbor City Gulls"), "HCG");
  // Lower-case words still give capitals, and words after the third are dropped, so five words
  // give three letters.
  EXPECT_EQ(TeamPictures::Initials("dallas giants"), "DG");
  EXPECT_EQ(TeamPictures::Initials("Very Long Team Name Here"), "VLT");
  EXPECT_EQ(TeamPictures::Initials(""), "");
}

TEST(TeamPictures, AnEmblemIsRingedInTheTeamsTrimAroundItsMainColour) {
  const TeamPictures::Colors colors = TeamPictures::TeamColors(3);
  const sv::TexturePtr emblem = TeamPictures::Emblem(3, "Red Mesa Scorpions");
  // The samples share x = 64 and move inwards, 60, 53 and then 48 pixels from (64, 64), so they
  // cross trim, main colour and trim again.
  EXPECT_TRUE(Near(emblem->GetPixel(64, 64 + 60), colors.trim)) << "the outer ring";
  EXPECT_TRUE(Near(emblem->GetPixel(64, 64 + 53), colors.main)) << "the field";
  EXPECT_TRUE(Near(emblem->GetPixel(64, 64 + 48), colors.trim)) << "the inner ring";
  EXPECT_EQ(emblem->GetPixel(1, 1).a, 0) << "clear outside the emblem";
  EXPECT_FALSE(Near(TeamPictures::TeamColors(4).main, colors.main)) << "neighbours differ";
}

TEST(TeamPictures, AShirtWearsItsKitsColoursAsTheMatchDoes) {
  for (int kit : {1, 2, 5}) {
    const sv::Color32 jersey(KitMaterials::Load("Uniform/uniform" + std::to_string(kit))->color);
    const sv::Color32 trim(KitMaterials::Load("Cap/cap" + std::to_string(kit))->color);
    const sv::TexturePtr shirt = TeamPictures::Shirt(kit);
    EXPECT_TRUE(Near(shirt->GetPixel(44, 20), jersey)) << kit << ": the body";
    EXPECT_TRUE(Near(shirt->GetPixel(33, 40), trim)) << kit << ": the seam";
    EXPECT_EQ(shirt->GetPixel(64, 122).a, 0) << kit << ": the neck is open";
    EXPECT_EQ(shirt->GetPixel(6, 20).a, 0) << kit << ": clear beside the body";
  }
}

TEST(TeamPictures, APortraitHasTheTablesSkinAndTheTeamsShirt) {
  // The players differ in Skin alone and wear the same team's kit, so a different pixel at the
  // face can come only from the skin.
  PlayerData light, dark;
  dark.Skin = 1;
  const sv::TexturePtr a = TeamPictures::Portrait(light, 5);
  const sv::TexturePtr b = TeamPictures::Portrait(dark, 5);
  EXPECT_FALSE(Near(a->GetPixel(64, 66), b->GetPixel(64, 66))) << "the face";
  EXPECT_TRUE(Near(a->GetPixel(30, 20), TeamPictures::TeamColors(5).main)) << "the shirt";
  EXPECT_TRUE(Near(a->GetPixel(64, 90), TeamPictures::TeamColors(5).main)) << "the cap";
}

TEST(TeamPictures, WithoutAnImageFileTheWidgetGetsTheDrawnPicture) {
  sv::test::TestApp app;
  auto* texture = sv::GameObject::Create("logo")->AddComponent<sv::UITexture>();
  RosterData team;
  team.Name = "Iron Falls Miners";
  team.ArtId = 4;
  TeamPictures::Logo(texture, team);
  ASSERT_TRUE(texture->mainTexture());
  EXPECT_EQ(texture->mainTexture()->name(), "emblem Iron Falls Miners");
  // The same widget is used again, so this call must replace the emblem that Logo has just set.
  TeamPictures::Uniform(texture, 3);
  EXPECT_EQ(texture->mainTexture()->name(), "shirt 3");
}

}  // namespace
}  // namespace baseball::testing
