/*
 * Builds the ready menu's node tree in code and stores the widgets that change later in the
 * ReadyMenu's fields. Build adds the ReadyMenu component before anything else, because the helpers
 * write into it and the buttons and popup call it. Positions are relative to the parent node, so a
 * card or offer moves as a whole with its root. Names, logos, photos and prices start out empty
 * and are filled when the menu is entered.
 */
#include "baseball/shell/ReadyMenuLayout.h"

#include <string>

#include "baseball/shell/ReadyMenu.h"
#include "baseball/shell/ShellWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPopupList.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {
namespace {

using W = ShellWidgets;
const sv::Color kSoft(0.8f, 0.86f, 1.0f);
const sv::Color kGem(0.5f, 0.9f, 1.0f);

sv::UITexture* Picture(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                       sv::Vector2 size, int depth) {
  auto* picture = W::Node(name, parent, at)->AddComponent<sv::UITexture>();
  picture->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  picture->SetDepth(depth);
  return picture;
}

// A pitcher's frame, photo, name and stars; `scale` 1 on a team card, smaller on the offer.
void Portrait(ReadyPitcherCard& card, sv::Transform* t, sv::Vector2 at, float scale,
              sv::Vector2 nameAt, int nameWidth, int depth) {
  // The borders keep their width at each scale. At 0.8 the frame is 64 by 80, the box behind it 70
  // by 86, showing 3 units on each side, and the photo 54 by 70.
  const sv::Vector2 frame{80 * scale, 100 * scale};
  card.playerBg[1] = W::Box("playerBg_bg", t, at, frame, sv::Color::white(), depth);
  card.playerBg[0] = W::Box("playerBg", t, at, {frame.x + 6, frame.y + 6}, sv::Color::white(),
                            depth - 1);
  card.photo = Picture("photo", t, at, {frame.x - 10, frame.y - 10}, depth + 1);
  card.name = W::Text("name", t, nameAt, static_cast<int>(20 * scale), nameWidth,
                      sv::Color::white(), depth, "");
  const float step = 24 * scale;
  for (size_t k = 0; k < card.stars.size(); ++k) {
    // Subtracting 2 centres the five stars under the name. At scale 0.5 the step is 12, so they
    // stand at -24, -12, 0, 12 and 24 from its x, 14 units below it.
    const sv::Vector2 starAt{nameAt.x + (static_cast<float>(k) - 2) * step, nameAt.y - 28 * scale};
    card.stars[k] = W::Box("star" + std::to_string(k), t, starAt, {18 * scale, 18 * scale},
                           sv::Color::white(), depth, "qiudui_xingxing_hei");
  }
}

// Only the number's label is returned, since the caption beside it does not change. The caption
// also names both nodes, "ARM" and "labelARM" for instance.
sv::Ref<sv::UILabel> Rating(sv::Transform* t, const std::string& caption, float x) {
  W::Text(caption, t, {x - 16, -124}, 14, 36, kSoft, 4, caption);
  return W::Text("label" + caption, t, {x + 20, -124}, 18, 32, sv::Color::white(), 4, "0");
}

// Builds both cards with one set of offsets; `home` picks the side, the colours and the fields of
// the menu that are filled.
void TeamCard(ReadyMenu& menu, sv::Transform* parent, bool home) {
  sv::GameObject* card = W::Node(home ? "Home" : "Visitor", parent, {home ? 250.0f : -250.0f, 5});
  sv::Transform* t = card->transform();
  W::Box("Frame", t, {0, 0}, {280, 300}, W::kPanel, 2);
  W::Box("Stripe", t, {0, 128}, {272, 36}, home ? W::kOrange : W::kBlue, 3);
  W::Text("Side", t, {0, 128}, 18, 250, sv::Color::white(), 4, home ? "HOME" : "VISITOR");
  auto name = W::Text(home ? "homeName" : "visitName", t, {0, 92}, 22, 260, W::kGold, 4, "");
  // card1 must be the visitor and card2 the home team, as UpdateItem fills them in that order.
  ReadyPitcherCard& pitcher = home ? menu.card2 : menu.card1;
  pitcher.team = Picture("team", t, {-90, 44}, {56, 56}, 4);
  W::Text("Bat", t, {0, 58}, 16, 70, kSoft, 4, "BATTING");
  W::Text("Pitch", t, {0, 30}, 16, 70, kSoft, 4, "PITCHING");
  auto bat = W::Text(home ? "homeBat" : "visitBat", t, {80, 58}, 20, 60, sv::Color::white(), 4, "0");
  auto pitch = W::Text(home ? "homePitch" : "visitPitch", t, {80, 30}, 20, 60, sv::Color::white(), 4, "0");
  W::Box("Rule", t, {0, 8}, {250, 2}, W::kPanelDark, 3, "white");
  W::Text("Starter", t, {0, -8}, 14, 250, kSoft, 4, "STARTING PITCHER");
  Portrait(pitcher, t, {-85, -66}, 0.8f, {45, -42}, 160, 5);
  pitcher.labelArm = Rating(t, "ARM", -70);
  pitcher.labelCtl = Rating(t, "CTL", 5);
  pitcher.labelStf = Rating(t, "STF", 80);
  (home ? menu.homeName : menu.visitName) = name;
  (home ? menu.homeBat : menu.visitBat) = bat;
  (home ? menu.homePitch : menu.visitPitch) = pitch;
}

void Innings(ReadyMenu& menu, sv::Transform* t) {
  W::Text("InningsCaption", t, {0, 140}, 16, 180, kSoft, 4, "INNINGS");
  sv::UISprite* box = W::Box("popupList", t, {0, 110}, {170, 38}, W::kPanelDark, 3);
  W::Block(*box->gameObject(), {170, 38});
  auto* popup = box->gameObject()->AddComponent<sv::UIPopupList>();
  // These must equal the strings of ReadyMenu::InningsText, because the chosen item is turned back
  // into an innings type by its text.
  popup->items = {"1 innings", "3 innings", "6 innings", "9 innings"};
  popup->fontSize = 18;
  popup->itemHeight = 28;
  menu.labelInning = W::Text("labelInning", box->transform(), {-10, 0}, 20, 130, sv::Color::white(), 4, "");
  W::Text("Arrow", box->transform(), {68, 0}, 14, 20, W::kGold, 4, "\u25BC");
  // Runs for changes made by code as well; InningChange sorts those out. The Ref keeps the handler
  // from calling a menu that is gone.
  popup->onChange.Subscribe(&menu, [ref = sv::Ref<ReadyMenu>(&menu)] {
    if (ref) ref->InningChange();
  });
  menu.popupList = popup;
}

// A price in gems, or the count the user owns: one of the two shows at a time.
void PriceAndOwn(sv::Transform* t, sv::Vector2 at, const std::string& ownCaption,
                 sv::Ref<sv::GameObject>& price, sv::Ref<sv::GameObject>& own) {
  // Both nodes sit at the same spot, and the menu's SetIce or SetAuto shows one and hides the
  // other. The text child of each must stay named "Label", since the menu finds it by that name.
  sv::GameObject* priceNode = W::Node("Price", t, at);
  W::Box("Gem", priceNode->transform(), {-22, 0}, {20, 20}, kGem, 5, "pill");
  W::Text("Label", priceNode->transform(), {14, 0}, 18, 50, sv::Color::white(), 5, "");
  price = priceNode;
  sv::GameObject* ownNode = W::Node("Own", t, at);
  if (!ownCaption.empty()) W::Text("Caption", ownNode->transform(), {-20, 0}, 14, 40, kSoft, 5, ownCaption);
  // Without a caption the count is centred on the node; with one it moves 16 units right to make
  // room.
  W::Text("Label", ownNode->transform(), {ownCaption.empty() ? 0.0f : 16.0f, 0}, 18, 60, W::kGold, 5, "");
  own = ownNode;
}

// The whole offer hangs under one node, so the menu shows or hides it through spriteIce alone. The
// ace's card gets no logo and no rating labels, which its Show allows for.
void HeatWrap(ReadyMenu& menu, sv::Transform* t) {
  sv::GameObject* offer = W::Node("spriteIce", t, {0, -86});
  sv::Transform* o = offer->transform();
  W::Box("Frame", o, {0, 0}, {210, 136}, W::kPanelDark, 2);
  W::Text("Title", o, {0, 52}, 15, 180, W::kGold, 4, "YOUR ACE IS RESTING");
  Portrait(menu.card3, o, {-62, 6}, 0.5f, {30, 18}, 110, 5);
  W::Button("UseIce", o, {-30, -42}, {130, 38}, W::kBlue, "HEAT WRAP", 4, &menu, "UseIceWeap");
  // No caption here, because SetIce writes "OWN:" into the count itself.
  PriceAndOwn(o, {68, -42}, "", menu.icePrice, menu.iceOwn);
  menu.spriteIce = offer;
}

}  // namespace

ReadyMenu* ReadyMenuLayout::Build(sv::Transform* parent) {
  sv::GameObject* root = W::Node("ReadyMenu", parent);
  auto* menu = root->AddComponent<ReadyMenu>();
  sv::Transform* t = root->transform();
  menu->matchType = W::Text("matchType", t, {0, 170}, 26, 300, W::kGold, 4, "");
  TeamCard(*menu, t, false);
  TeamCard(*menu, t, true);
  Innings(*menu, t);
  sv::GameObject* icon = W::Node("playerIcon", t, {0, -86});
  // The mark hangs 100 units above the icon node, which UpdateItem moves: with the icon at -46 the
  // mark stands at 54, clear of the offer, and at -86 it stands at 14.
  sv::GameObject* mark = W::Node("Mark", icon->transform(), {0, 100});
  W::Box("Badge", mark->transform(), {0, 0}, {64, 64}, W::kOrange, 3, "pill");
  W::Text("VS", mark->transform(), {0, 0}, 26, 54, sv::Color::white(), 4, "VS");
  menu->playerIcon = icon;
  HeatWrap(*menu, t);
  W::Button("Auto", t, {-250, -196}, {200, 54}, W::kGreen, "AUTO PLAY", 4, menu, "AutoAction");
  PriceAndOwn(t, {-110, -196}, "OWN", menu->autoPrice, menu->autoOwn);
  W::Button("Play", t, {250, -196}, {220, 58}, W::kOrange, "PLAY BALL!", 4, menu, "PlayAciton");
  menu->labelNoGems = W::Text("labelNoGems", t, {0, -150}, 18, 420, W::kRed, 6, "");
  // Hidden until a purchase fails for lack of gems; ShowNoGems turns it on.
  menu->labelNoGems->gameObject()->SetActive(false);
  return menu;
}

}  // namespace baseball
