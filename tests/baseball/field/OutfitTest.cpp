/*
 * Loads a small scene around a PlayerOutfitManager and checks which materials, gear and bats end
 * up on its figures; the last test builds a stadium instead. The fixture holds the test
 * application, an AppManager with its data tables and a pointer to the current manager. A test
 * fills the save, game or tables it needs before calling Open, because the figures are made while
 * the scene loads. It then swaps kits, shades skins or hides figures through the manager and
 * compares material pointers or names. The swap for a resumed game happens in a start, so it needs
 * a Step first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "baseball/field/Bat.h"
#include "baseball/field/Batter.h"
#include "baseball/field/BuildScene.h"
#include "baseball/field/FieldTemplates.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerModelInfo.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/log/Debug.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

using Manager = PlayerOutfitManager;

// The material on the first renderer of a part, and the name of a figure's jersey material
// (kit materials are named by their resource path).
sv::Material* PaintOf(const sv::GameObject* part) {
  // A null part or one without a renderer gives null, so a comparison with a kit's material fails
  // instead of crashing.
  const auto* renderer = part ? part->GetComponentInChildren<sv::Renderer>(true) : nullptr;
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}
std::string JerseyOf(const PlayerOutfit& figure) {
  return figure.ModelInfo->MeshesForUniform->slot(sv::FigureSlot::Shirt)->name;
}
// Dereferences the paint directly, so the batter must already hold a bat with a renderer.
std::string BatOf(const Batter& batter) { return PaintOf(batter.batModel.get())->name; }

// The topmost object above a part.
const sv::GameObject* Owner(const sv::GameObject& part) {
  // The climb needs both a parent and a grandparent to go on, so it ends one level below the root:
  // gear deep inside a figure yields the figure that hangs under Players. A part without a parent
  // yields itself.
  const sv::Transform* t = part.transform();
  while (t->parent() && t->parent()->parent()) t = t->parent();
  return t->gameObject();
}

// The manager belongs to the loaded scene and the fixture only points at it. Each Open replaces
// the pointer, so references taken from an earlier scene must not be used afterwards.
class OutfitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.StorageManager = std::make_unique<StorageManager>();
    // The last column picks the kit: uniform id 1 leads to kit 3 and id 2 to kit 10. The challenge
    // tests count on both numbers.
    app.StorageManager->UniformDataList.SetRows({{1, true, 0, 0, 3}, {2, true, 0, 0, 10}});
    // Bat id 1 leads to the material BatMat/bat5 through the 5 near the end of the row.
    app.StorageManager->BatDataList.SetRows({{1, "Oak", true, 0, 0, 0, 0, 5, 0}});
  }

  // A scene with the manager (and the catcher's gear); the root object is linked unless told.
  Manager& Open(bool challenge, bool withRoot = true) {
    t.LoadScene("outfits", [&, challenge, withRoot](sv::Scene&) {
      auto* root = sv::GameObject::Create("Players");
      auto* go = sv::GameObject::Create("Outfits");
      manager = go->AddComponent<Manager>();
      // These fields are set after AddComponent and still decide what is built, so the figures
      // must not be made before this callback is done.
      manager->isChallenge = challenge;
      manager->PlayerRoot = root->transform();
      manager->app = withRoot ? &app : nullptr;
      // The gear starts loose in the scene; the manager has to move it onto the catcher, which the
      // match test checks through the parents.
      manager->CatcherChest = sv::GameObject::Create("CatcherChest");
      manager->CatcherLeft = sv::GameObject::Create("CatcherLeft");
      manager->CatcherRight = sv::GameObject::Create("CatcherRight");
    });
    return *manager;
  }
  // Reads through the current manager, so Open must have run and the figure must belong to that
  // scene.
  PlayerOutfit& Outfit(const sv::Component* figure) { return *manager->OutfitOf(figure); }

  sv::test::TestApp t;
  AppManager app;
  Manager* manager = nullptr;
};

// Nine fielders, the batter and three runners make the thirteen.
TEST_F(OutfitTest, AMatchMakesThirteenDressedFigures) {
  Manager& m = Open(false);
  // Fatal on purpose: the loop below indexes nine entries.
  ASSERT_EQ(m.DefendingPlayers.size(), 9u);
  // The order is that of the fielding index, so position i in the list must be the figure with
  // this name and iFieldingIndex i.
  const char* names[] = {"Pitcher",   "Catcher",   "FirstBase", "SecondBase", "ThirdBase",
                         "Shortstop", "LeftField", "CenterField", "RightField"};
  const Manager::PlayerClothes& kit = m.PlayerUniform[0];
  for (int i = 0; i < 9; ++i) {
    const PlayerOutfit& fielder = Outfit(m.DefendingPlayers[i].get());
    EXPECT_EQ(fielder.gameObject()->name(), names[i]);
    EXPECT_EQ(m.DefendingPlayers[i]->iFieldingIndex, i);
    EXPECT_EQ(fielder.BallCarryingPoint, fielder.ModelInfo->BallCarryingPoint);
    EXPECT_EQ(JerseyOf(fielder), "Uniform/uniform0");
    EXPECT_TRUE(fielder.gloveInstance) << names[i];
    EXPECT_EQ(PaintOf(fielder.bigNumInstance.get()), kit.Num.get()) << names[i];
    // Index 1 is the catcher, whose head carries a mask in place of the kit's cap.
    if (i != 1) EXPECT_EQ(PaintOf(fielder.hatInstance.get()), kit.Cap.get()) << names[i];
  }
  // The pitcher is not a tenth figure: both pointers lead to the same object.
  EXPECT_EQ(m.DefendingPlayers[0].get(), m.Pitcher.get());
  // The catcher wears his mask and the scene's gear on his chest and knees.
  const PlayerOutfit& catcher = Outfit(m.DefendingPlayers[1].get());
  EXPECT_NE(PaintOf(catcher.hatInstance.get()), kit.Cap.get());
  for (const char* gear : {"CatcherChest", "CatcherLeft", "CatcherRight"}) {
    const sv::GameObject& part = *sv::GameObject::Find(gear);
    EXPECT_EQ(Owner(part), catcher.gameObject()) << gear;
  }
  EXPECT_EQ(sv::GameObject::Find("CatcherLeft")->transform()->parent()->gameObject()->name(), "Knee_L");
  // The batter and the runners, the visitors, wear the road kit's helmets, jerseys and
  // numbers; the batter holds the visitors' bat.
  const Manager::PlayerClothes& road = m.PlayerUniform[Manager::kVisitingKit];
  // The two kits must differ in colour, or home and visitors could not be told apart on the field.
  EXPECT_NE(road.Uniform->color, kit.Uniform->color);
  std::vector<const PlayerOutfit*> helmeted = {
      &Outfit(m.Batter.get()), &Outfit(m.FirstBaseRunner.get()), &Outfit(m.SecondBaseRunner.get()),
      &Outfit(m.ThirdBaseRunner.get())};
  for (const PlayerOutfit* figure : helmeted) {
    ASSERT_TRUE(figure);
    EXPECT_EQ(PaintOf(figure->hatInstance.get()), road.Helmet.get()) << figure->gameObject()->name();
    EXPECT_EQ(JerseyOf(*figure), "Uniform/uniform1") << figure->gameObject()->name();
    EXPECT_TRUE(figure->smallNumInstance);
  }
  EXPECT_EQ(sv::GameObject::Find("ThirdBaseRunner"), m.ThirdBaseRunner->gameObject());
  EXPECT_EQ(BatOf(*m.Batter), "BatMat/bat0");
  // The bat hangs on the pivot of the first of the batter's two stances, which the swing test
  // shows to be shared with the second.
  EXPECT_EQ(m.Batter->batModel->transform()->parent(), m.Batter->batters[0].batPivot.get());
  EXPECT_EQ(GlobeData::UniformHomeID, 0);
  EXPECT_EQ(GlobeData::UniformVisitingID, 1);
}

// A left-handed batter's swing is the right-handed one mirrored across the line to second base:
// at every moment its hit angle is 90 minus the right-handed one, so a contact over the plate goes
// fair for both (the right-handed arc used for a left-hander sent contacts behind the plate).
TEST_F(OutfitTest, ALeftHandedSwingMirrorsTheRightHandedOne) {
  Manager& m = Open(false);
  Batter& batter = *m.Batter;
  // The hand must be set before bat() is asked, since each hand has its own Bat. The call leaves
  // the batter in that stance, so the two angles are taken one after the other and never from a
  // kept reference.
  const auto angleAt = [&batter](EHandedness hand, float time) {
    batter.SetHandedness(hand, EHandedness::Right);
    const Bat& bat = *batter.bat();
    return bat.GetNormalAngle(bat.GetAngleForTime(time));
  };
  for (float time : {0.0f, 0.1f, 0.15f, 0.2f, 0.25f, 0.35f}) {
    const float right = angleAt(EHandedness::Right, time);
    // A right-handed angle of 30 has to come out as 60 for the left hand, while 45 stays 45.
    EXPECT_NEAR(angleAt(EHandedness::Left, time), 90 - right, 1e-3f) << time;
  }
  EXPECT_NE(batter.batters[0].bat.get(), batter.batters[1].bat.get());
  EXPECT_EQ(batter.batters[0].batPivot.get(), batter.batters[1].batPivot.get());
}

// The batter's kit goes from the saved uniform id through the table to an art id. In these cases
// the pitcher gets kit 10, or kit 9 when the batter already wears 10, so the two stay
// distinguishable.
TEST_F(OutfitTest, ChallengeKitsComeFromTheCareerOrTheDefaults) {
  struct {
    int uniform, bat;
    bool root;
    int pitcherKit, batterKit;
    const char* batterBat;
  } cases[] = {{1, 1, true, 10, 3, "BatMat/bat5"},   // art id 3: the pitcher in kit 10
               {2, 1, true, 9, 10, "BatMat/bat5"},   // art id 10: the pitcher in kit 9
               {7, 4, true, 10, 0, "BatMat/bat0"},   // unknown ids from the save: kit 0, bat 0
               {1, 1, false, 9, 10, "BatMat/bat2"}};  // no root object: the defaults
  for (const auto& c : cases) {
    // Drops the previous case's save, so that the case without a root object really starts with
    // none.
    app.StoreManager.reset();
    if (c.root) {
      app.StoreManager = std::make_unique<StoreManager>();
      app.StoreManager->myTeamData->uniform = c.uniform;
      app.StoreManager->myTeamData->bat = c.bat;
    }
    // The log is emptied before each load, because the warning looked for below must come from
    // this case alone.
    sv::Debug::ClearLines();
    Manager& m = Open(true, c.root);
    EXPECT_TRUE(m.DefendingPlayers.empty());
    EXPECT_FALSE(m.FirstBaseRunner);
    EXPECT_EQ(JerseyOf(Outfit(m.Pitcher.get())), "Uniform/uniform" + std::to_string(c.pitcherKit));
    EXPECT_EQ(JerseyOf(Outfit(m.Batter.get())), "Uniform/uniform" + std::to_string(c.batterKit));
    EXPECT_EQ(BatOf(*m.Batter), c.batterBat);
    // The home bat stays at bat2 whatever bat the save names; only the batter's own bat changes.
    EXPECT_EQ(m.BatHome->name, "BatMat/bat2");
    EXPECT_FALSE(Outfit(m.Pitcher.get()).bigNumInstance);
    // The fallback warning must appear exactly when the batter ends in kit 0, which here is the
    // case with uniform id 7.
    EXPECT_EQ(sv::Debug::Contains("kit 0 instead"), c.batterKit == 0) << c.uniform;
  }
}

// The first argument of TransitionClothes dresses the batting side and the second the fielding
// side. A third argument of 1 flips isChange, and 0 leaves it alone. The bat follows the flag: the
// home bat while it is set, the visitors' bat otherwise.
TEST_F(OutfitTest, KitSwapDressesEachSideAndTurnsTheFlag) {
  auto game = std::make_shared<GameData>();
  app.ActiveGame = game;
  Manager& m = Open(false);
  // Fresh paints for every part, so a material put on the wrong part or taken from another kit
  // fails the pointer comparison.
  m.PlayerUniform[3] = {sv::FigureProps::Paint({1, 0, 0}), sv::FigureProps::Paint({0, 1, 0}),
                        sv::FigureProps::Paint({0, 0, 1}), sv::FigureProps::Paint({1, 1, 0})};
  const Manager::PlayerClothes& away = m.PlayerUniform[3];
  // Taken before any swap, because the mask has to survive both transitions unchanged while the
  // other fielders' caps follow the kit.
  sv::Material* mask = PaintOf(Outfit(m.DefendingPlayers[1].get()).hatInstance.get());
  m.BatHome = sv::FigureProps::Paint({0.1f, 0.1f, 0.1f});
  m.BatHome->name = "home bat";

  m.TransitionClothes(3, 0, 1);
  EXPECT_TRUE(game->isChange);
  EXPECT_EQ(BatOf(*m.Batter), "home bat");
  for (const PlayerOutfit* batting : {&Outfit(m.Batter.get()), &Outfit(m.SecondBaseRunner.get())}) {
    EXPECT_EQ(PaintOf(batting->hatInstance.get()), away.Helmet.get());
    EXPECT_EQ(batting->ModelInfo->MeshesForUniform->slot(sv::FigureSlot::Shirt), away.Uniform);
    EXPECT_EQ(PaintOf(batting->bigNumInstance.get()), away.Num.get());
  }
  EXPECT_EQ(PaintOf(Outfit(m.DefendingPlayers[4].get()).hatInstance.get()), m.PlayerUniform[0].Cap.get());
  EXPECT_EQ(PaintOf(Outfit(m.DefendingPlayers[1].get()).hatInstance.get()), mask);

  m.TransitionClothes(0, 3, 1);
  EXPECT_FALSE(game->isChange);
  EXPECT_EQ(BatOf(*m.Batter), "BatMat/bat0");
  EXPECT_EQ(PaintOf(Outfit(m.DefendingPlayers[1].get()).hatInstance.get()), mask);
  EXPECT_EQ(PaintOf(Outfit(m.DefendingPlayers[6].get()).hatInstance.get()), away.Cap.get());
  // Same kits again but with 0 as the last argument: a flip here would turn the flag to true.
  m.TransitionClothes(0, 3, 0);
  EXPECT_FALSE(game->isChange);
}

TEST_F(OutfitTest, AGameResumedInTheBottomHalfComesBackSwapped) {
  auto game = std::make_shared<GameData>();
  game->isChange = true;
  app.ActiveGame = game;
  Manager& m = Open(false);
  // Renamed so that the check after the Step can tell this bat from the visitors' bat0.
  m.BatHome->name = "home bat";
  t.Step();  // starts run after every object has woken
  // The swap on resuming must dress the figures without flipping the flag, or the saved half would
  // be reversed.
  EXPECT_TRUE(game->isChange);
  EXPECT_EQ(BatOf(*m.Batter), "home bat");

  // The challenge's batter keeps his own kit and bat whatever game the root still holds.
  app.StoreManager = std::make_unique<StoreManager>();
  Manager& challenge = Open(true);
  t.Step();
  EXPECT_EQ(BatOf(*challenge.Batter), "BatMat/bat5");
  // The untouched save resolves to uniform 1 and bat 1 of the fixture's tables, hence kit 3 and
  // bat5.
  EXPECT_EQ(JerseyOf(Outfit(challenge.Batter.get())), "Uniform/uniform3");
}

// Skin 2 shows as shade 0.8 and the default skin as 0. Player 102 is the dark one, so each
// expected 0.8 marks a figure that was matched to him.
TEST_F(OutfitTest, SkinShadeFollowsThePlayersRows) {
  PlayerData light, dark;
  light.ID = 101, dark.ID = 102, dark.Skin = 2;
  // Both rows say Catcher, while the roster below puts 101 at shortstop; the figures must follow
  // the roster.
  light.PlayerPosition = dark.PlayerPosition = EPlayerPosition::Catcher;
  app.StorageManager->BatterDataList.SetRows({light, dark});
  // This pointer is global and leads into the fixture's storage, so the test clears it at the end,
  // before that storage goes away.
  DataTables::SetCurrent(app.StorageManager.get());

  auto game = std::make_shared<GameData>();
  game->Scoreboard = std::make_shared<ScoreboardData>();
  // An id of -1 marks an empty base.
  game->Scoreboard->PlayerOnFirst = -1;
  game->Scoreboard->PlayerOnSecond = 102;
  game->Scoreboard->PlayerOnThird = -1;
  game->HomeTeam = std::make_shared<TeamData>();
  game->VisitingTeam = std::make_shared<TeamData>();
  game->HomeTeam->RosterData = std::make_shared<RosterData>();
  game->HomeTeam->RosterData->SetRosterPositionPlayer(102, ERosterPositionType::Catcher);
  game->HomeTeam->RosterData->SetRosterPositionPlayer(101, ERosterPositionType::Shortstop);
  game->HomeTeam->Pitcher = 999;  // no row
  game->VisitingTeam->BattingOrder = std::vector<int>{101, 102};
  // The slot counts from zero, so 1 selects player 102 from the order.
  game->VisitingTeam->NextBatterSlot = 1;
  app.ActiveGame = game;
  Manager& m = Open(false);
  // Shaded dark beforehand, so that keeping the shade can be told from a reset to 0.
  Outfit(m.ThirdBaseRunner.get()).SetSkinColor(102);
  m.SetPlayerColor();
  EXPECT_EQ(Outfit(m.DefendingPlayers[1].get()).SkinShade(), 0.8f);  // catcher
  EXPECT_EQ(Outfit(m.DefendingPlayers[5].get()).SkinShade(), 0.0f);  // shortstop
  EXPECT_EQ(Outfit(m.DefendingPlayers[0].get()).SkinShade(), 0.0f);  // unknown pitcher
  EXPECT_EQ(Outfit(m.Batter.get()).SkinShade(), 0.8f);
  EXPECT_EQ(Outfit(m.SecondBaseRunner.get()).SkinShade(), 0.8f);
  // A runner on an empty base keeps what he had.
  EXPECT_EQ(Outfit(m.ThirdBaseRunner.get()).SkinShade(), 0.8f);
  DataTables::SetCurrent(nullptr);
}

TEST_F(OutfitTest, SetPlayersActiveShowsAndHidesEveryFigure) {
  Manager& m = Open(false);
  m.SetPlayersActive(false);
  EXPECT_FALSE(m.Batter->gameObject()->activeSelf());
  EXPECT_FALSE(m.DefendingPlayers[8]->gameObject()->activeSelf());
  EXPECT_FALSE(m.FirstBaseRunner->gameObject()->activeSelf());
  m.SetPlayersActive(true);
  EXPECT_TRUE(m.Pitcher->gameObject()->activeSelf());
}

// The quality has to be forced before the scene loads, since the crowd is decided while the
// stadium is built.
TEST_F(OutfitTest, CrowdOnlyOnTheBetterDevices) {
  const struct {
    Quality quality;
    bool crowd;
  } cases[] = {{Quality::Low, false}, {Quality::Medium, true}, {Quality::High, true}};
  for (const auto& c : cases) {
    QualityManager::ForceQuality(c.quality);
    t.LoadScene("stadium", [](sv::Scene&) { sv::GameObject::Create("Stadium")->AddComponent<BuildScene>(); });
    EXPECT_EQ(sv::GameObject::Find("Fan") != nullptr, c.crowd);
  }
  // The forced quality is static and would otherwise carry over into later tests.
  QualityManager::Reset();
}

}  // namespace
}  // namespace baseball
