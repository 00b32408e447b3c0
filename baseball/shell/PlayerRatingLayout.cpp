/*
 * Creates the widgets of a rating block and stores them in its fields, ready for
 * PlayerRatingBlock::Fill. The three pieces are independent, so a layout may call just those it
 * needs, in any order. The scale changes font sizes and vertical offsets, while widths come from
 * the caller.
 */
#include "baseball/shell/PlayerRatingLayout.h"

#include <string>

#include "baseball/shell/PlayerRatingBlock.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);

}  // namespace

void PlayerRatingLayout::Portrait(PlayerRatingBlock& block, sv::Transform* t, sv::Vector2 at,
                                  float height, int depth) {
  // A height of 100 gives an 80 by 100 frame, an 86 by 106 backing and a 70 by 90 photo.
  const sv::Vector2 frame{height * 0.8f, height};
  // Index 1 is the inner frame and index 0 the larger one behind it, which shows as a border 3
  // wide. The piece takes up depths from depth - 1 to depth + 1.
  block.playerBg[1] = W::Box("playerBg_bg", t, at, frame, sv::Color::white(), depth);
  block.playerBg[0] =
      W::Box("playerBg", t, at, {frame.x + 6, frame.y + 6}, sv::Color::white(), depth - 1);
  auto* photo = W::Node("playerImg", t, at)->AddComponent<sv::UITexture>();
  photo->SetDimensions(static_cast<int>(frame.x - 10), static_cast<int>(frame.y - 10));
  photo->SetDepth(depth + 1);
  block.playerImg = photo;
}

void PlayerRatingLayout::Identity(PlayerRatingBlock& block, sv::Transform* t, sv::Vector2 at,
                                  int width, float scale, int depth) {
  block.playerName = W::Text("playerName", t, {at.x, at.y + 20 * scale},
                             static_cast<int>(20 * scale), width, sv::Color::white(), depth);
  block.playerName->SetPivot(sv::UIPivot::Left);
  block.labelPosition = W::Text("labelPosition", t, {at.x, at.y}, static_cast<int>(15 * scale),
                                width, W::kGold, depth);
  block.labelPosition->SetPivot(sv::UIPivot::Left);
  const float step = 19 * scale;
  for (size_t k = 0; k < block.stars.size(); ++k) {
    // At scale 1 the star centres lie 8, 27, 46, 65 and 84 right of at.x; with stars 16 wide, the
    // first one's left edge meets the left-aligned text.
    const sv::Vector2 starAt{at.x + 8 * scale + static_cast<float>(k) * step, at.y - 20 * scale};
    block.stars[k] = W::Box("star" + std::to_string(k), t, starAt, {16 * scale, 16 * scale},
                            sv::Color::white(), depth, "qiudui_xingxing_hei");
  }
}

void PlayerRatingLayout::Ratings(PlayerRatingBlock& block, sv::Transform* t, sv::Vector2 at,
                                 float spacing, float scale, int depth) {
  // Holds pointers to the block's own Refs, so that the loop assigns the fields themselves and not
  // copies.
  const std::array<std::pair<sv::Ref<sv::UILabel>*, sv::Ref<sv::UILabel>*>, 4> columns = {
      std::pair{&block.label1, &block.labelNum1}, std::pair{&block.label2, &block.labelNum2},
      std::pair{&block.label3, &block.labelNum3}, std::pair{&block.label4, &block.labelNum4}};
  // Leaves a gap of 6 between columns: a spacing of 60 gives labels 54 wide. The x of a column is
  // the label's position, so the first column sits at at.x itself.
  const int width = static_cast<int>(spacing - 6);
  for (size_t k = 0; k < columns.size(); ++k) {
    const float x = at.x + static_cast<float>(k) * spacing;
    const std::string n = std::to_string(k + 1);
    *columns[k].first = W::Text("label" + n, t, {x, at.y + 13 * scale},
                                static_cast<int>(14 * scale), width, kSoft, depth);
    *columns[k].second = W::Text("labelNum" + n, t, {x, at.y - 11 * scale},
                                 static_cast<int>(22 * scale), width, sv::Color::white(), depth);
  }
}

}  // namespace baseball
