#pragma once
#include <array>
#include <string>
#include <vector>

#include "baseball/foundation/tables/BatDataList.h"
#include "baseball/foundation/tables/UniformDataList.h"
#include "baseball/foundation/ui/UIXTable.h"
#include "baseball/shell/ShellMenu.h"
#include "platform/core/Templates.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

// A uniform's picture in the browser's grid.
class UniformItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UniformItem";
  sv::Ref<sv::UITexture> texture;

  void SetUp(int num);
  // The picture of the art id `num` on a texture.
  static void Show(sv::UITexture* texture, int num);
};

// A bat's picture in the browser's grid, tilted.
class BatItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BatItem";
  sv::Ref<sv::UITexture> texture;

  void SetUp(int num);
  // The picture of the art id `num` on a texture.
  static void Show(sv::UITexture* texture, int num);
};

// The uniform and bat browser: a scrolling grid of pictures (one picture at a time between two
// arrows on the lowest quality tier), the bonuses of the selected bat, and the button that
// fits the selection: buy it, wear it, the mark of the one worn, or the level it unlocks at.
class TeamUniformMenu : public ShellMenu {
 public:
  static constexpr std::string_view kClassName = "TeamUniformMenu";
  int headNum = 0;  // 0 uniforms, 1 bats
  int id = 1;       // the selected uniform or bat
  sv::Ref<UIXTable> table;
  sv::Template uniformPrefab, batPrefab;
  std::array<sv::Ref<sv::GameObject>, 4> active, UnActive;
  sv::Ref<sv::GameObject> leftButton, rightButton, BuyButton, WearButton, CurrentButton,
      LockButton;
  sv::Ref<sv::UILabel> labelLock, price;
  sv::Ref<sv::GameObject> spriteMoney, spriteGem;
  sv::Ref<sv::GameObject> batArm, batHit;
  sv::Ref<sv::UILabel> labelArm, labelHit;
  sv::Ref<sv::UISprite> spriteArm, spriteHit;
  sv::Ref<sv::UITexture> textureUniform, textureBat;
  std::vector<UniformData> uniformArry;
  std::vector<BatData> batArry;

  void Init() override;
  void OnEnter() override;
  void OnExit() override;
  void Refresh() override;
  void AddUniformItem(int itemId, int num);
  void AddBatItem(int itemId, int num);
  void OnSelectionChanged();
  void OnLeftClick();
  void OnRightClick();
  void UniformClick() { ModeClick(0); }
  void BatClick() { ModeClick(1); }
  void BuyClick();
  void WearClick();
  void OnPurchaseFinished(bool success);

  // The last id of the mode: the grid lists the whole table, the single picture of the lowest
  // tier the first five only. Kept here, so the shared limits stay as they are.
  int LastId() const;

  const sv::MethodTable& Methods() const override;

 private:
  template <class Item>
  void AddPicture(const sv::Template& prefab, const sv::Ref<sv::UITexture>& single, int itemId,
                  int num);
  void ModeClick(int mode);
  void ShowModeMarks();
  void ShowPicture();
  void ShowArrows();
  // False when the bat waits for a user level, after showing that level.
  bool ShowLevelLock(int levelNum);
  void ShowBuyOrWear(bool owned, int shopPrice, int priceType, int worn);
  void MoveSingle(int step);

  bool single_ = false;  // the lowest tier's single picture instead of the grid
  int clothNum_ = 0;
  int batNum_ = 0;
};

}  // namespace baseball
