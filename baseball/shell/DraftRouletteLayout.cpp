#include "baseball/shell/DraftRouletteLayout.h"

#include <array>
#include <string>

#include "baseball/shell/DialogDraftSpin.h"
#include "baseball/shell/DialogGetPlayer.h"
#include "baseball/shell/PlayerRatingLayout.h"
#include "baseball/shell/ShellDialogTemplates.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

using W = ShellWidgets;
constexpr int kDialogDepth = 20;
const sv::Color kCard(0.16f, 0.24f, 0.42f);
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
constexpr sv::Vector2 kCardSize{130, 180};

// The three spins: their tween group, length and where on the drafted card the strip stops.
struct Roll {
  int group;
  float seconds;
  float stopOffset;
};
constexpr std::array<Roll, 3> kRolls = {Roll{10, 4.0f, 0}, Roll{11, 4.8f, 10}, Roll{12, 5.6f, -10}};

void PlayerCard(sv::GameObject& root) {
  auto* item = root.AddComponent<PlayerItem>();
  sv::Transform* t = root.transform();
  W::Box("Bg", t, {0, 0}, kCardSize, kCard, 1);
  item->playerBg[1] = W::Box("playerBg_bg", t, {0, 22}, {104, 130}, sv::Color::white(), 3);
  item->playerBg[0] = W::Box("playerBg", t, {0, 22}, {110, 136}, sv::Color::white(), 2);
  auto* photo = W::Node("img", t, {0, 22})->AddComponent<sv::UITexture>();
  photo->SetDimensions(94, 120);
  photo->SetDepth(4);
  item->img = photo;
  item->position = W::Text("position", t, {0, -58}, 18, 110, W::kGold, 4);
  for (size_t k = 0; k < item->stars.size(); ++k) {
    item->stars[k] = W::Box("star" + std::to_string(k), t, {(static_cast<float>(k) - 2) * 20, -78},
                            {17, 17}, sv::Color::white(), 4, "qiudui_xingxing_hei");
  }
}

// The strip moves from card 0 under the marker to the drafted card, N - 3.
void Strip(DialogDraftSpin& d, sv::Transform* window) {
  sv::GameObject* strip = W::Node("PlayersListRoot", window);
  const float stop = -DraftRouletteLayout::kSpacing * static_cast<float>(DialogDraftSpin::PLAYER_LIST_NUM - 3);
  for (const Roll& roll : kRolls) {
    auto* move = strip->AddComponent<sv::TweenPosition>();
    move->tweenGroup = roll.group;
    move->from = {0, 0, 0};
    move->to = {stop + roll.stopOffset, 0, 0};
    move->duration = roll.seconds;
    move->method = sv::UITweener::Method::EaseOut;
    move->SetEnabled(false);
    d.rollTweenGroups.push_back(roll.group);
  }
  d.PlayersListRoot = strip->transform();
}

void DraftSpin(sv::GameObject& root) {
  sv::Transform* f = ShellDialogTemplates::Frame(root, {760, 380}, "DRAFT");
  auto* d = root.AddComponent<DialogDraftSpin>();
  d->playerItemPrefab = {DraftRouletteLayout::kPlayerCard};
  d->DefaultItemSpacing = DraftRouletteLayout::kSpacing;
  sv::GameObject* window = W::Node("Window", f, {0, 10});
  auto* clip = window->AddComponent<sv::UIPanel>();
  clip->SetDepth(kDialogDepth + 1);
  clip->SetClipping(sv::UIPanel::Clipping::SoftClip);
  clip->SetRect(0, 0, 720, 210);
  W::Box("Track", window->transform(), {0, 0}, {3000, 206}, W::kNavy, 0, "white");
  Strip(*d, window->transform());
  sv::GameObject* marker = W::Node("Marker", f, {0, 10});
  marker->AddComponent<sv::UIPanel>()->SetDepth(kDialogDepth + 2);
  for (float y : {104.0f, -104.0f}) {
    W::Box(y > 0 ? "Top" : "Bottom", marker->transform(), {0, y}, {150, 8}, W::kGold, 1, "white");
  }
  for (float x : {-75.0f, 75.0f}) {
    W::Box(x < 0 ? "Left" : "Right", marker->transform(), {x, 0}, {6, 214}, W::kGold, 1, "white");
  }
  W::Button("Close", f, {0, -150}, {200, 50}, W::kGreen, "CONTINUE", 4, d, "CloseAction");
}

void GetPlayer(sv::GameObject& root) {
  root.AddComponent<sv::UIPanel>()->SetDepth(kDialogDepth);
  sv::UISprite* backdrop = W::Box("Backdrop", root.transform(), {0, 0}, {3000, 3000},
                                  sv::Color(0, 0, 0, 0.6f), 0, "white");
  W::Block(*backdrop->gameObject(), {3000, 3000});
  sv::GameObject* card = W::Node("Card", root.transform());
  W::AddFades(*card, 0.3f);
  auto* d = root.AddComponent<DialogGetPlayer>();
  d->controller = card->AddComponent<ControlStateController>();
  sv::Transform* f = card->transform();
  W::Box("Border", f, {0, 0}, {528, 388}, W::kGold, 1);
  W::Box("Body", f, {0, 0}, {520, 380}, W::kPanel, 2);
  W::Box("TitleBar", f, {0, 156}, {504, 52}, W::kPanelDark, 3);
  W::Text("Title", f, {0, 156}, 28, 480, W::kGold, 4, "NEW PLAYER!");
  PlayerRatingLayout::Portrait(d->block, f, {-170, 40}, 150, 4);
  PlayerRatingLayout::Identity(d->block, f, {-95, 88}, 300, 1.25f, 4);
  PlayerRatingLayout::Ratings(d->block, f, {-70, 12}, 76, 1.15f, 4);
  d->placedPosition = W::Text("placedPosition", f, {0, -80}, 22, 460, W::kGold, 4);
  W::Button("Ok", f, {0, -142}, {170, 50}, W::kGreen, "OK", 4, d, "OKAction");
}

}  // namespace

void DraftRouletteLayout::Register(ShellManager& shell) {
  sv::Templates::Register(kPlayerCard, PlayerCard);
  sv::Templates::Register(kDraftSpin, DraftSpin);
  sv::Templates::Register(kGetPlayer, GetPlayer);
  shell.dialogDraftSpin = {kDraftSpin};
  shell.dialogGetPlayer = {kGetPlayer};
}

}  // namespace baseball
