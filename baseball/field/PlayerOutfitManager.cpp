/*
 * Builds the figures of the field from templates, dresses them in team kits and re-dresses them
 * when the sides change. Awake registers the templates, then builds either a full game or the
 * challenge's pitcher and batter; both paths load the kits and the two bats first, because the
 * figures are painted from them. Hats, gloves and numbers go on through a figure's PlayerOutfit.
 * The order of DefendingPlayers is shared knowledge: TransitionClothes and SetPlayerColor find the
 * catcher and the fielders by index. The game's isChange decides which bat the batter holds after
 * a change of kits.
 */
#include "baseball/field/PlayerOutfitManager.h"

#include "baseball/field/Bat.h"
#include "baseball/field/Batter.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerModelInfo.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/field/Runner.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"

namespace baseball {

namespace {

using sv::Vector3;

const char* const kFielderNames[] = {"FirstBase", "SecondBase", "ThirdBase", "Shortstop",
                                     "LeftField", "CenterField", "RightField"};
const char* const kRunnerNames[] = {"FirstBaseRunner", "SecondBaseRunner", "ThirdBaseRunner"};

// Decided by the figure's name alone, so the names given in DressBatter and InitGame must match
// these strings exactly.
bool WearsHelmet(const std::string& name) {
  if (name == "Batter") return true;
  for (const char* runner : kRunnerNames) {
    if (name == runner) return true;
  }
  return false;
}

}  // namespace

// An app set on this object wins over the global instance; the result can still be null, which
// Game and ChooseChallengeKits both check.
AppManager* PlayerOutfitManager::App() const { return app ? app.get() : AppManager::instance.get(); }

GameData* PlayerOutfitManager::Game() const {
  const AppManager* root = App();
  return root ? root->ActiveGame.get() : nullptr;
}

void PlayerOutfitManager::Awake() {
  MonoInstance::Awake();
  // Has to precede both init paths, which instantiate their figures and parts from templates by
  // name.
  FieldTemplates::Register();
  if (isChallenge) InitChallenge();
  else InitGame();
}

void PlayerOutfitManager::Start() {
  // A game left in the bottom half comes back in swapped kits. The challenge's two figures
  // wear their own kits whatever game the root object still holds.
  const GameData* game = Game();
  if (isChallenge || !game || !game->isChange) return;
  // The first id dresses the batting side and the second the fielders, so here the home kit bats.
  // Flag 0 leaves isChange as it was restored; flag 1 would flip it back to the top half.
  TransitionClothes(GlobeData::UniformHomeID, GlobeData::UniformVisitingID, 0);
  if (Batter) Batter->SetBat(BatHome);
}

// Turns an art id into a valid index of PlayerUniform: with N kits, 0 to N - 1 pass through, while
// -1 and N both become 0. It checks the range only, not that FillKit has loaded the kit. Materials
// of an unloaded kit that are null are skipped by PaintAll and SetUniform.
int PlayerOutfitManager::KitFor(int artId) const {
  if (artId >= 0 && artId < static_cast<int>(PlayerUniform.size())) return artId;
  sv::Debug::LogWarning("PlayerOutfitManager: no kit for art id " + std::to_string(artId) +
                        ", kit 0 instead");
  return 0;
}

// The kit indexes PlayerUniform directly, so it must already be in range. Kit 2, for example,
// loads uniform2, helmet2, cap2 and num2 from their folders.
void PlayerOutfitManager::FillKit(int kit) {
  const std::string n = std::to_string(kit);
  PlayerUniform[kit] = {KitMaterials::Load("Uniform/uniform" + n),
                        KitMaterials::Load("Helmet/helmet" + n), KitMaterials::Load("Cap/cap" + n),
                        KitMaterials::Load("Num/num" + n)};
}

// Art id 7 tries BatMat/bat7 first and falls back to BatMat/bat0 with a warning if that gives no
// material.
sv::MaterialPtr PlayerOutfitManager::LoadBat(int artId) const {
  if (sv::MaterialPtr bat = KitMaterials::Load("BatMat/bat" + std::to_string(artId))) return bat;
  sv::Debug::LogWarning("PlayerOutfitManager: no bat for art id " + std::to_string(artId) +
                        ", bat 0 instead");
  return KitMaterials::Load("BatMat/bat0");
}

sv::GameObject* PlayerOutfitManager::Part(const sv::Template& prefab,
                                          const sv::MaterialPtr& material) {
  sv::GameObject* part = sv::Templates::Instantiate(prefab.name);
  // PaintAll ignores a null part or material. The glove and the catcher's hat rely on this: they
  // pass no material and keep the one their template came with.
  PaintAll(part, material);
  return part;
}

sv::GameObject* PlayerOutfitManager::GetCap(int num) { return Part(CapPrefab, PlayerUniform[KitFor(num)].Cap); }

sv::GameObject* PlayerOutfitManager::GetHelmet(int num) {
  return Part(HelmetPrefab, PlayerUniform[KitFor(num)].Helmet);
}

sv::GameObject* PlayerOutfitManager::GetSmallNum(int num) {
  return Part(SmallNumPrefab, PlayerUniform[KitFor(num)].Num);
}

sv::GameObject* PlayerOutfitManager::GetBigNum(int num) { return Part(BigNumPrefab, PlayerUniform[KitFor(num)].Num); }

sv::GameObject* PlayerOutfitManager::GetCatcherHat() { return Part(CatcherHatPrefab, nullptr); }

sv::GameObject* PlayerOutfitManager::GetGlove() { return Part(GlovePrefab, nullptr); }

::baseball::PlayerModelInfo* PlayerOutfitManager::GetModeleInfo() {
  // Inside this class PlayerModelInfo names the template member, which hides the type of the same
  // name; that is why the type is written with ::baseball:: here.
  sv::GameObject* model = sv::Templates::Instantiate(PlayerModelInfo.name);
  return model ? model->GetComponent<::baseball::PlayerModelInfo>() : nullptr;
}

// Returns null if the template can't be instantiated or lacks a Player or PlayerOutfit, so callers
// must check. A missing model or hat doesn't stop it: the figure is still returned, without that
// part.
Player* PlayerOutfitManager::InstantiatePlayer(const sv::Template& playerPrefab,
                                               const std::string& name, sv::GameObject* hatObject,
                                               ::baseball::PlayerModelInfo* model,
                                               const sv::MaterialPtr& outfitMaterial) {
  sv::GameObject* figure = sv::Templates::Instantiate(playerPrefab.name, PlayerRoot.get());
  if (!figure) return nullptr;
  figure->SetName(name);
  auto* player = figure->GetComponent<Player>();
  PlayerOutfit* outfit = figure->GetComponent<PlayerOutfit>();
  if (!player || !outfit) return nullptr;
  // The model goes on before the hat and the uniform. SetUniform does nothing without a model, so
  // in the other order the body would stay undressed.
  if (model) outfit->SetBodyType(*model);
  if (hatObject && WearsHelmet(name)) outfit->SetHat(*hatObject);
  else if (hatObject) outfit->SetCap(*hatObject);
  outfit->SetUniform(outfitMaterial);
  return player;
}

Player* PlayerOutfitManager::InstantiateCatcher(const sv::Template& playerPrefab,
                                                const std::string& name, sv::GameObject* hatObject,
                                                ::baseball::PlayerModelInfo* model,
                                                const sv::MaterialPtr& outfitMaterial) {
  // The hat is held back here, because InstantiatePlayer would hang it with the ordinary hat
  // placement; SetCatcherHat then uses the catcher's own.
  Player* catcher = InstantiatePlayer(playerPrefab, name, nullptr, model, outfitMaterial);
  if (!catcher) return nullptr;
  if (hatObject) OutfitOf(catcher)->SetCatcherHat(*hatObject);
  setCatcher(*catcher->gameObject());
  return catcher;
}

// Straps the chest and knee gear to the catcher's bones. The bones are looked up from the figure's
// transform, so this runs after InstantiatePlayer has put the model under it. A strap whose gear
// or bone is missing is skipped and the others still go on.
void PlayerOutfitManager::setCatcher(sv::GameObject& target) {
  const struct {
    sv::GameObject* gear;
    const std::string& bone;
    Vector3 at;
  } straps[] = {{CatcherChest.get(), GlobeData::ChestBone, {0, 0, 0}},
                {CatcherLeft.get(), GlobeData::LeftKneeBone, {0, 0.021f, -0.021f}},
                {CatcherRight.get(), GlobeData::RightKneeBone, {0.07f, -0.06f, 0.03f}}};
  for (const auto& strap : straps) {
    sv::Transform* bone = target.transform()->Find(strap.bone);
    if (!strap.gear || !bone) continue;
    strap.gear->transform()->SetParent(bone, false);
    // The offset is local to the bone, so it is set after the parent.
    strap.gear->transform()->SetLocalPosition(strap.at);
    strap.gear->transform()->SetLocalEulerAngles(Vector3::zero());
  }
}

namespace {

// A left-handed batter's bat: the right-handed swing mirrored across the line from home plate
// to second base. With the bat frame's depth mirrored, the mirror of a right-handed bat angle a
// is 270 - a, so the swing runs the arc back to front and its contacts go fair as the
// right-handed ones do (the same arc would send them behind the plate).
Bat* MirroredSwing(const Bat& right) {
  // The second Bat sits on the same object as the first. Only the angles are mirrored; curve and
  // swing time are copied, so both swings keep the same timing. A right-handed arc from 30 to 200
  // would become one from 240 to 70, and 135 maps to itself.
  Bat* left = right.gameObject()->AddComponent<Bat>();
  left->angleCurve = right.angleCurve;
  left->startAngle = 270 - right.startAngle;
  left->endAngle = 270 - right.endAngle;
  left->buntAngle = 270 - right.buntAngle;
  left->swingTime = right.swingTime;
  return left;
}

}  // namespace

// The batter holds the bat in his right hand's grip, which also turns through the swing.
void PlayerOutfitManager::DressBatter(int kit) {
  // The kit is used as a direct index for the uniform, so it must be in range and filled by
  // FillKit. BatVisit must be loaded by now as well, since it is handed to the batter below.
  Player* figure = InstantiatePlayer(BatterPrefab, "Batter", GetHelmet(kit), GetModeleInfo(),
                                     PlayerUniform[kit].Uniform);
  if (!figure) return;
  PlayerOutfit* outfit = OutfitOf(figure);
  // The member Batter hides the class of that name, hence the qualified type. The cast gives null
  // if the template's Player is some other kind, and the bat setup is then skipped.
  Batter = dynamic_cast<::baseball::Batter*>(figure);
  GiveNumbers(*figure, kit);
  const ::baseball::PlayerModelInfo* model = outfit->ModelInfo.get();
  if (!Batter || !model) return;
  sv::Transform* grip = model->MeshesForUniform->point(sv::FigurePoint::GripR);
  Bat* swing = grip->gameObject()->AddComponent<Bat>();
  // Slot 0 is the right-handed swing and slot 1 its mirror; both share the right hand's grip.
  Batter->batters[0] = {swing, grip};
  Batter->batters[1] = {MirroredSwing(*swing), grip};
  sv::GameObject& bat = sv::FigureProps::Bat(sv::FigureProps::Paint({0.78f, 0.6f, 0.36f}));
  bat.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  Batter->batModel = &bat;
  Batter->batInHandPosition = {};
  Batter->batInHandEuler = {180, 0, 0};
  Batter->body = model->transform();
  // These read the parts back from the outfit, so they come after InstantiatePlayer has put on the
  // helmet and GiveNumbers the numbers. A part that wasn't made leaves its field untouched.
  if (outfit->hatInstance) Batter->cap = outfit->hatInstance->transform();
  if (outfit->bigNumInstance) Batter->numberPlates[0] = outfit->bigNumInstance->transform();
  if (outfit->smallNumInstance) Batter->numberPlates[1] = outfit->smallNumInstance->transform();
  Batter->SetBat(BatVisit);
  // Comes last, once the bat model, its pose in the hand and its material have been set.
  Batter->TakeBat();
}

void PlayerOutfitManager::GiveNumbers(Player& figure, int kit) {
  sv::GameObject* big = GetBigNum(kit);
  sv::GameObject* small = GetSmallNum(kit);
  // Both numbers or neither: SetNum takes references to the two of them.
  if (big && small) OutfitOf(&figure)->SetNum(*big, *small);
}

// The home side in its whites, the visitors in their road blues, so that the two sides can be
// told apart on the field; the kits swap between the fielders and the batting side as the
// halves change.
void PlayerOutfitManager::InitGame() {
  // Start reads these ids back to swap the kits of a game restored in its bottom half.
  GlobeData::UniformHomeID = kHomeKit;
  GlobeData::UniformVisitingID = kVisitingKit;
  BatHome = LoadBat(0);
  BatVisit = LoadBat(0);
  FillKit(kHomeKit);
  FillKit(kVisitingKit);
  const PlayerClothes& kit = PlayerUniform[kHomeKit];
  const PlayerClothes& road = PlayerUniform[kVisitingKit];
  Player* pitcher =
      InstantiatePlayer(PitcherPrefab, "Pitcher", GetCap(kHomeKit), GetModeleInfo(), kit.Uniform);
  // Without a pitcher nothing more is built, and DefendingPlayers stays empty.
  if (!pitcher) return;
  Pitcher = dynamic_cast<::baseball::Pitcher*>(pitcher);
  if (sv::GameObject* glove = GetGlove()) OutfitOf(pitcher)->SetGlove(*glove);
  // Index 0 is the pitcher, 1 the catcher and 2 to 8 the seven names of kFielderNames in order. A
  // figure that fails to build is still added as null, so that those after it keep their index;
  // loops over the list must therefore check for null.
  DefendingPlayers = {pitcher};
  DefendingPlayers.emplace_back(InstantiateCatcher(DefendingPlayerPrefab, "Catcher", GetCatcherHat(),
                                                   GetModeleInfo(), kit.Uniform));
  for (const char* name : kFielderNames) {
    DefendingPlayers.emplace_back(InstantiatePlayer(DefendingPlayerPrefab, name, GetCap(kHomeKit),
                                                    GetModeleInfo(), kit.Uniform));
  }
  for (size_t i = 0; i < DefendingPlayers.size(); ++i) {
    Player* fielder = DefendingPlayers[i].get();
    if (!fielder) continue;
    // The pitcher at index 0 got his glove above; a second would replace the remembered one and
    // leave the first still hanging on his wrist.
    if (i > 0) {
      if (sv::GameObject* glove = GetGlove()) OutfitOf(fielder)->SetGlove(*glove);
    }
    GiveNumbers(*fielder, kHomeKit);
    fielder->iFieldingIndex = static_cast<int>(i);
  }
  // The visitors bat first, so the batter and the runners start in the visiting kit.
  DressBatter(kVisitingKit);
  sv::Ref<Runner>* runners[] = {&FirstBaseRunner, &SecondBaseRunner, &ThirdBaseRunner};
  for (int i = 0; i < 3; ++i) {
    *runners[i] = dynamic_cast<Runner*>(InstantiatePlayer(
        RunnerPrefab, kRunnerNames[i], GetHelmet(kVisitingKit), GetModeleInfo(), road.Uniform));
    if (Runner* runner = runners[i]->get()) GiveNumbers(*runner, kVisitingKit);
  }
}

// Without the root object the challenge's own kits; else the career's uniform and bat for the
// batter and, for the pitcher, whichever default kit differs from the batter's.
void PlayerOutfitManager::ChooseChallengeKits(int& pitcherKit, int& batterKit, int& bat) const {
  const AppManager* root = App();
  const MyTeamData* career =
      root && root->StoreManager ? root->StoreManager->myTeamData.get() : nullptr;
  // The career's choice needs the root object, its team data and the tables; if one is missing,
  // the defaults are used.
  if (!root || !career || !root->StorageManager) {
    pitcherKit = GlobeData::UniformDefault1;
    batterKit = GlobeData::UniformDefault1 == GlobeData::UniformDefault2 ? GlobeData::UniformDefault1
                                                                         : GlobeData::UniformDefault2;
    bat = GlobeData::BatDefault;
    return;
  }
  const StorageManager& tables = *root->StorageManager;
  const auto& uniforms = tables.UniformDataList.uniform;
  const auto& bats = tables.BatDataList.bat;
  // Career ids count from 1: with 12 uniforms, 1 to 12 are known, while 0 and 13 fall back to art
  // id 0.
  const bool knownUniform = career->uniform >= 1 && career->uniform <= static_cast<int>(uniforms.size());
  if (!knownUniform) {
    sv::Debug::LogWarning("PlayerOutfitManager: the career's uniform " + std::to_string(career->uniform) +
                          " is not in the uniform table, kit 0 instead");
  }
  // An art id from the table can also lie outside PlayerUniform. KitFor brings it into range here
  // because InitChallenge uses the result as a direct index.
  batterKit = KitFor(knownUniform ? tables.UniformDataList.GetArtId(career->uniform) : 0);
  const bool knownBat = career->bat >= 1 && career->bat <= static_cast<int>(bats.size());
  // An unknown bat becomes art id 0 without a warning; an art id with no material is left to
  // LoadBat.
  bat = knownBat ? tables.BatDataList.GetArtId(career->bat) : 0;
  // A batter in UniformDefault2 meets a pitcher in UniformDefault1; against a batter in another
  // kit the pitcher wears UniformDefault2. The two differ as long as the defaults do.
  pitcherKit = batterKit == GlobeData::UniformDefault2 ? GlobeData::UniformDefault1
                                                       : GlobeData::UniformDefault2;
}

void PlayerOutfitManager::InitChallenge() {
  int pitcherKit = 0, batterKit = 0, bat = 0;
  ChooseChallengeKits(pitcherKit, batterKit, bat);
  BatHome = LoadBat(GlobeData::BatDefault);
  // The chosen bat goes into BatVisit because that is the one DressBatter puts in the batter's
  // hands.
  BatVisit = LoadBat(bat);
  FillKit(pitcherKit);
  FillKit(batterKit);
  Player* pitcher = InstantiatePlayer(PitcherPrefab, "Pitcher", GetCap(pitcherKit),
                                      GetModeleInfo(), PlayerUniform[pitcherKit].Uniform);
  // Unlike in InitGame, the batter is built even if the pitcher fails. The pitcher isn't put in
  // DefendingPlayers, which stays empty in the challenge; Figures depends on that.
  if (pitcher) {
    Pitcher = dynamic_cast<::baseball::Pitcher*>(pitcher);
    if (sv::GameObject* glove = GetGlove()) OutfitOf(pitcher)->SetGlove(*glove);
  }
  DressBatter(batterKit);
}

PlayerOutfit* PlayerOutfitManager::OutfitOf(const sv::Component* figure) const {
  // Null in gives null out, so callers can pass an unset reference's get() and check only the
  // outfit.
  return figure ? figure->gameObject()->GetComponent<PlayerOutfit>() : nullptr;
}

std::vector<Player*> PlayerOutfitManager::Figures() const {
  std::vector<Player*> all;
  for (const auto& fielder : DefendingPlayers) {
    if (fielder) all.push_back(fielder.get());
  }
  // In a game the pitcher is already in the list at index 0, and adding him again would return him
  // twice. Only the challenge, whose list is empty, needs him added here.
  if (DefendingPlayers.empty() && Pitcher) all.push_back(Pitcher.get());
  if (Batter) all.push_back(Batter.get());
  for (const auto* runner : {&FirstBaseRunner, &SecondBaseRunner, &ThirdBaseRunner}) {
    if (*runner) all.push_back(runner->get());
  }
  return all;
}

// Takes the batting side's art id first and the fielders' second. With flag 1 a change of halves
// is recorded as well; other values only repaint.
void PlayerOutfitManager::TransitionClothes(int num1, int num2, int flag) {
  GameData* game = Game();
  // Flipped before the bat is chosen below: going from false to true, the batter gets BatHome in
  // this same call.
  if (flag == 1 && game) game->isChange = !game->isChange;
  const PlayerClothes& batting = PlayerUniform[KitFor(num1)];
  const PlayerClothes& fielding = PlayerUniform[KitFor(num2)];
  for (size_t i = 0; i < DefendingPlayers.size(); ++i) {
    if (PlayerOutfit* fielder = OutfitOf(DefendingPlayers[i].get())) {
      // Index 1 is the catcher, whose mask must not be painted with the cap material.
      fielder->ChangeMaterial(fielding.Cap, fielding.Uniform, fielding.Num, i == 1);
    }
  }
  if (PlayerOutfit* batter = OutfitOf(Batter.get())) {
    batter->ChangeMaterial(batting.Helmet, batting.Uniform, batting.Num, false);
    // With no game the batter keeps to BatVisit, the bat DressBatter gave him.
    Batter->SetBat(game && game->isChange ? BatHome : BatVisit);
  }
  for (const auto* runner : {&FirstBaseRunner, &SecondBaseRunner, &ThirdBaseRunner}) {
    if (PlayerOutfit* outfit = OutfitOf(runner->get())) {
      outfit->ChangeMaterial(batting.Helmet, batting.Uniform, batting.Num, false);
    }
  }
}

void PlayerOutfitManager::SetPlayersActive(bool active) {
  for (Player* figure : Figures()) figure->gameObject()->SetActive(active);
}

// Shades each figure for the player it now stands for, so it has to be called again when the
// sides, the batter or the runners change. Without a game or a scoreboard the shades stay as they
// are.
void PlayerOutfitManager::SetPlayerColor() {
  const GameData* game = Game();
  if (!game || !game->Scoreboard) return;
  const TeamData& fielding = *game->PitchingTeam();
  const TeamData& batting = *game->HittingTeam();
  // Roster positions 0 to 7 belong to DefendingPlayers 1 to 8, so k = 0 is the catcher and k = 7
  // the last fielder. The pitcher is not among them and takes his id from the team below. The size
  // check ends the loop at once when the list is empty.
  for (size_t k = 0; k < 8 && k + 1 < DefendingPlayers.size(); ++k) {
    PlayerOutfit* fielder = OutfitOf(DefendingPlayers[k + 1].get());
    if (!fielder || !fielding.RosterData) continue;
    fielder->SetSkinColor(
        fielding.RosterData->GetRosterPositionType(static_cast<ERosterPositionType>(k)));
  }
  if (PlayerOutfit* pitcher = OutfitOf(Pitcher.get())) pitcher->SetSkinColor(fielding.Pitcher);
  if (PlayerOutfit* batter = OutfitOf(Batter.get()); batter && batting.BattingOrder) {
    const auto& order = *batting.BattingOrder;
    const int slot = batting.NextBatterSlot;
    // A slot outside the batting order passes -1; with no table row for that id the shade becomes
    // 0 instead of staying the previous batter's.
    batter->SetSkinColor(slot >= 0 && slot < static_cast<int>(order.size()) ? order[slot] : -1);
  }
  const ScoreboardData& board = *game->Scoreboard;
  const int onBase[] = {board.PlayerOnFirst, board.PlayerOnSecond, board.PlayerOnThird};
  const sv::Ref<Runner>* runners[] = {&FirstBaseRunner, &SecondBaseRunner, &ThirdBaseRunner};
  for (int k = 0; k < 3; ++k) {
    PlayerOutfit* runner = OutfitOf(runners[k]->get());
    // ManOnBase counts bases from 1 while the arrays start at 0, so k = 0 asks for first base. The
    // runner of an empty base keeps his last shade.
    if (runner && game->ManOnBase(k + 1)) runner->SetSkinColor(onBase[k]);
  }
}

}  // namespace baseball
