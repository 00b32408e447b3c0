#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "baseball/field/FieldTemplates.h"
#include "baseball/field/KitMaterials.h"
#include "baseball/foundation/common/MonoInstance.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/render/Material.h"

namespace sv {
class GameObject;
class Transform;
}  // namespace sv

namespace baseball {

class AppManager;
class Batter;
class GameData;
class Pitcher;
class PlayerModelInfo;
class Player;
class PlayerOutfit;
class Runner;

// Creates the figures of a baseball scene when it wakes and dresses them in team kits: in a
// match the pitcher, the catcher and the seven other fielders, the batter and three base
// runners; in the batting challenge a pitcher and a batter only. Swaps the two kits when the
// half inning changes and shades each figure's skin for the coming pitch.
class PlayerOutfitManager : public MonoInstance<PlayerOutfitManager> {
 public:
  static constexpr std::string_view kClassName = "PlayerOutfitManager";
  // The kits of a match: the home whites and the visitors' road blues.
  static constexpr int kHomeKit = 0;
  static constexpr int kVisitingKit = 1;

  // One kit's four materials, filled when the figures are made.
  struct PlayerClothes {
    sv::MaterialPtr Uniform, Helmet, Cap, Num;
  };

  sv::Ref<sv::Transform> PlayerRoot;
  sv::Template PitcherPrefab{FieldTemplates::kPitcher};
  sv::Template BatterPrefab{FieldTemplates::kBatter};
  sv::Template RunnerPrefab{FieldTemplates::kRunner};
  sv::Template DefendingPlayerPrefab{FieldTemplates::kDefendingPlayer};
  sv::Template CapPrefab{FieldTemplates::kCap};
  sv::Template HelmetPrefab{FieldTemplates::kHelmet};
  sv::Template CatcherHatPrefab{FieldTemplates::kCatcherHat};
  sv::Template GlovePrefab{FieldTemplates::kGlove};
  sv::Template BigNumPrefab{FieldTemplates::kBigNum};
  sv::Template SmallNumPrefab{FieldTemplates::kSmallNum};
  sv::Template PlayerModelInfo{FieldTemplates::kPlayerModelInfo};
  // The scene's one set of catcher gear, strapped onto the catcher.
  sv::Ref<sv::GameObject> CatcherLeft, CatcherRight, CatcherChest;
  // By kit art id.
  std::array<PlayerClothes, KitMaterials::kKitCount> PlayerUniform;
  bool isChallenge = false;
  // The root object; unset reads as its instance (the challenge runs without one too).
  sv::Ref<AppManager> app;

  sv::Ref<::baseball::Pitcher> Pitcher;
  sv::Ref<::baseball::Batter> Batter;
  sv::Ref<Runner> FirstBaseRunner, SecondBaseRunner, ThirdBaseRunner;
  // In fielding-position order; element 0 is the pitcher. Empty in the challenge.
  std::vector<sv::Ref<Player>> DefendingPlayers;
  sv::MaterialPtr BatHome, BatVisit;

  void Awake() override;
  void Start() override;

  void InitGame();
  void InitChallenge();
  Player* InstantiatePlayer(const sv::Template& playerPrefab, const std::string& name,
                                  sv::GameObject* hatObject, ::baseball::PlayerModelInfo* model,
                                  const sv::MaterialPtr& outfitMaterial);
  Player* InstantiateCatcher(const sv::Template& playerPrefab, const std::string& name,
                                   sv::GameObject* hatObject, ::baseball::PlayerModelInfo* model,
                                   const sv::MaterialPtr& outfitMaterial);
  void setCatcher(sv::GameObject& target);
  sv::GameObject* GetCap(int num);
  sv::GameObject* GetHelmet(int num);
  sv::GameObject* GetSmallNum(int num);
  sv::GameObject* GetBigNum(int num);
  sv::GameObject* GetCatcherHat();
  sv::GameObject* GetGlove();
  ::baseball::PlayerModelInfo* GetModeleInfo();
  // Dresses the batting side in kit num1 and the fielding side in kit num2; flag 1 also turns
  // the game's swapped-kits flag over.
  void TransitionClothes(int num1, int num2, int flag);
  void SetPlayersActive(bool active);
  // The skin shade of every figure for the coming pitch, from the players of the game record.
  void SetPlayerColor();
  // The kit of an art id; kit 0 (with a warning) for one the kits do not have.
  int KitFor(int artId) const;
  PlayerOutfit* OutfitOf(const sv::Component* figure) const;
  // Every figure it made: the fielders (or the challenge's pitcher), the batter, the runners.
  std::vector<Player*> Figures() const;

 private:
  AppManager* App() const;
  GameData* Game() const;
  void FillKit(int kit);
  sv::MaterialPtr LoadBat(int artId) const;
  sv::GameObject* Part(const sv::Template& prefab, const sv::MaterialPtr& material);
  void ChooseChallengeKits(int& pitcherKit, int& batterKit, int& bat) const;
  void DressBatter(int kit);
  void GiveNumbers(Player& figure, int kit);
};

}  // namespace baseball
