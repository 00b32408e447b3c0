#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/common/EMatchType.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/common/SeasonType.h"
#include "baseball/foundation/common/SoundIds.h"
#include "baseball/foundation/common/ShellBridge.h"
#include "baseball/foundation/root/ClickGate.h"
#include "baseball/foundation/ui/ControlStateController.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/RequestType.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace baseball {

class PlayerData;
class ShellHeader;
class TopMenu;

// The one manager of the career shell scene "menu": it picks the first menu, switches menus with
// their headers and tab marks, slides the side menu, guards the buttons against double clicks,
// steps back on the back key, asks the host for its banner by one rule, and opens every dialog
// of the shell under the pop-up root.
class ShellManager : public sv::Component, public ClickGate, public ShellBridge {
 public:
  static constexpr std::string_view kClassName = "ShellManager";
  static inline sv::Ref<ShellManager> instance;

  // Dialog templates, copied on each opening.
  sv::Template dialogRate, dialogDailyBonus, dialogExitGame, dialogDailyTask, dialogRequest,
      dialogRules, dialogFieldLevel, dialogNewSeason, dialogSetting, dialogField,
      dialogGetLevelUp, dialogSwapPlayer, dialogGetPlayer, dialogPlayerInfo, dialogDraftSpin,
      dialogTeamManager, dialogSeasonRank, dialogAutoLoading, dialogVideoReward, dialogLose;
  // A dialog made under a parent by its builder, as the match's box score is.
  using DialogMaker = std::function<sv::GameObject*(sv::Transform*)>;
  // The match's own box score, shared so an auto-played game reads as a played one.
  DialogMaker dialogEndOfGame;

  sv::Ref<ShellMenu> levelUpMenu, mainMenu, kickMenu, readyMenu, resultMenu, rewardMenu,
      seasonMenu, newSeasonMenu, cupMenu, teamBatterMenu, teamPitcherMenu, teamUpgradeMenu,
      teamUniformMenu, storeFreeAgentsMenu, storeDraftMenu, storeBoostsMenu, storeUpgradeMenu,
      storeUniformMenu, statsAchievement, statsTeams, statsBatters, statsPitchers;
  sv::Ref<TopMenu> topMenu;

  sv::Ref<ShellMenu> activeMenu;
  sv::Ref<ShellHeader> activeHeader;
  sv::Ref<ShellHeader> activeSubHeader;
  bool SecondaryMenuOn = false;
  sv::Ref<ControlStateController> slidingController;
  sv::Collider* lastClickCollider = nullptr;
  float lastClickTime = -1;
  float MinumumClickDelay = 1.0f;
  EMatchType gameMatchType_ = EMatchType::QuickGame;
  sv::Ref<sv::GameObject> popupsRoot;
  std::vector<sv::Ref<ShellMenu>> allMenu;
  bool isBat = false;
  bool isRate = false;
  SeasonType seasonType = SeasonType::LONG;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override { Init(); }
  void Update() override;

  // Start-up: the first menu, the others built once, the first one shown.
  void Init();
  void SetActiveMenu(ShellMenu* newActive, bool dontSlide);
  bool IsBuyMenu() const;
  // Asks the host for its banner, unless the rule keeps it away.
  void ShowFeatureView();
  void ToggleSecondaryMenu();
  bool ProposeClick(sv::Collider* collider) override;
  void InitPopupObj(sv::GameObject& obj, sv::GameObject* root);
  void UpdateMenusAfterPlayerBought();
  void LinkFacebook();

  // Button handlers.
  void MenuPressed();
  void KickPressed();
  void TeamPressd();
  void TeamBatterPressed();
  void TeamPitcherPressed();
  void TeamUpgradePressed();
  void TeamUniformPressed();
  void StoreUpgradePressed();
  void StoreUniformPressed();
  void StoreBatPressed();
  void DraftPressed();
  void StoreDraftPressed();
  void StoreFreeAgentsPressed();
  void StoreBoostsPressed();
  void StorePressed();
  void CupPressed() { CupPressed({}); }
  // `accepted` runs once the click guard has taken the press, before the cup menu comes in.
  void CupPressed(const std::function<void()>& accepted);
  void SeasonPressed();
  void NewSeasonPressed();
  void QuickGamePressed();
  void SeasonGameReadyPressed();
  void CupGameReadyPressed();
  void StatsPressed();
  void StatsAchievementPressed();
  void StatsTeamsPressed();
  void StatsBattersPressed();
  void StatsPitchersPressed();
  void ResultPressed();
  void ChallengePressed();
  // Switches for other menus, after their own work: no target check, guard or sound.
  void SetCup();
  void SetSeason();
  void SetKick();
  void SetReward();
  void SetLevelUp();
  void SetMain();
  // The back key with no dialog open.
  void BackPressed();

  // Dialog openers.
  void ShowDialogExitGame();
  void ShowDialogLose();
  void ShowDialogRequest(RequestType type, std::function<void()> yes, std::function<void()> no);
  void ShowDialogRate(RequestType type, std::function<void()> yes, std::function<void()> no);
  // `cancel` runs instead of `action` when the overlay is closed before its second is up.
  void ShowAutoLoading(std::function<void()> action, std::function<void()> cancel = {});
  void ShowDialogSetting();
  void ShowDialogRules();
  void ShowDialogSeasonRank();
  void ShowDialogTeamMananger();
  void ShowDialogDailyTask();
  void ShowDialogDailyBonus();
  void ShowField();
  void ShowDialogFieldLevel();
  // The player card of a roster player.
  void ShowPlayerInfo(int playerID);
  // The players who may take the player's slot; `swapped` gets the replaced and the chosen id
  // once the swap is saved.
  void ShowDialogSwapPlayer(int playerID, std::function<void(int, int)> swapped);
  // The new-player card of a drafted or bought player and the slot he was placed in
  // (Inactive when none).
  void ShowDialogGetPlayer(const PlayerData& player, ERosterPositionType type);
  // The box score of an auto-played game; its continue runs EndOfGameAction.
  void ShowEndOfGame(const std::array<std::string, 9>& texts);
  // Where the player goes after a game: the result, the level-up, or the menu of the match
  // type; the main menu (with a warning) for a type the shell does not know.
  std::function<void()> EndOfGameAction();

  // ShellBridge.
  void RefreshTopMenu() override;
  void RefreshDraftAndTeamMenus() override;
  void ShowDialogDraftSpin(int packId) override;
  void ShowDialogVideoReward(bool isChips) override;
  EMatchType gameMatchType() const override { return gameMatchType_; }

  const sv::MethodTable& Methods() const override;

 private:
  void InitActiveMenu(ShellMenu*& first);
  void MenuInit(const ShellMenu* first);
  static void InitMenu(ShellMenu* menu);
  void FirstStartHandOff();
  void SwapHeader(sv::Ref<ShellHeader>& active, ShellHeader* wanted);
  void CloseSecondaryMenu();
  // The common handler: target check, guard, sound, side menu, switch.
  enum class Side { Untouched, Toggled, ToggledWhenIn, Closed };
  void Press(ShellMenu* target, Side side, const std::function<void()>& accepted = {});
  void PressGame(EMatchType type);
  // The common opener: sound, copy under the pop-up root, set-up, show.
  template <class D>
  void Open(const sv::Template& tmpl, std::optional<SoundIds> sound,
            const std::function<void(D&)>& setup);
  template <class D>
  void Open(const DialogMaker& make, std::optional<SoundIds> sound,
            const std::function<void(D&)>& setup);
  static void RaiseAboveOpenDialogs(sv::GameObject& obj, const sv::GameObject& root);
  // A dialog whose screen comes in a later build: the click, and a log line.
  static void OpenPending(std::string_view dialogClass, std::optional<SoundIds> sound);
};

}  // namespace baseball
