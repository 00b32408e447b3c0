/*
 * Builds one reward slot: nine captioned icons stacked on the same spot, all hidden, and an amount
 * label to their right. The icons go into the RewardItem's array by index, and RewardItem::Show
 * later turns on the one that matches a reward.
 */
#include "baseball/shell/RewardIcons.h"

#include <array>

#include "baseball/shell/RewardItem.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

struct Icon {
  const char* caption;
  sv::Color color;
};

// The order is a contract with RewardItem::IconIndex: 0 to 2 are items, 3 to 6 draft picks, 7
// money and 8 gems. Moving a row here shows the wrong icon unless the index arithmetic moves with
// it.
const std::array<Icon, RewardItem::kIconCount>& Icons() {
  static const std::array<Icon, RewardItem::kIconCount> icons = {{
      {"TICKET", {0.35f, 0.75f, 0.95f}},
      {"WRAP", {0.95f, 0.45f, 0.3f}},
      {"DRINK", {0.4f, 0.85f, 0.4f}},
      {"PICK", {0.7f, 0.7f, 0.75f}},
      {"PICK", {0.35f, 0.6f, 1.0f}},
      {"PICK", {0.75f, 0.45f, 0.95f}},
      {"PICK", {1.0f, 0.75f, 0.2f}},
      {"COINS", {1.0f, 0.8f, 0.25f}},
      {"GEMS", {0.5f, 0.9f, 1.0f}},
  }};
  return icons;
}

}  // namespace

RewardItem* RewardIcons::Build(sv::Transform* parent, float x, float y, int depth) {
  using W = ShellWidgets;
  sv::GameObject* root = W::Node("reward", parent, {x, y});
  auto* item = root->AddComponent<RewardItem>();
  for (int k = 0; k < RewardItem::kIconCount; ++k) {
    const Icon& icon = Icons()[k];
    sv::GameObject* obj = W::Box("icon" + std::to_string(k), root->transform(), {-28, 0},
                                 {58, 58}, icon.color, depth, "pill")->gameObject();
    W::Text("Caption", obj->transform(), {0, 0}, 14, 52, W::kNavy, depth + 1, icon.caption);
    // All icons overlap, so none may be on until a reward is known.
    obj->SetActive(false);
    item->obj[k] = obj;
  }
  item->labelNum = W::Text("labelNum", root->transform(), {36, 0}, 24, 70, sv::Color::white(),
                           depth + 1, "X0");
  return item;
}

}  // namespace baseball
