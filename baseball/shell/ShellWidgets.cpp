/*
 * Builds the shell's interface pieces as object trees in code. Node creates and places an object,
 * Box and Text put a sprite or a label on one, and the larger pieces are assembled from these.
 * Boxes share one atlas, made on first use. Depths come from the caller, and Button and Hand take
 * a run of consecutive depths starting at the given one, so neighbours must be spaced to match.
 */
#include "baseball/shell/ShellWidgets.h"

#include "baseball/foundation/ui/UIVTable.h"
#include "baseball/foundation/ui/UIVTableItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/UIAtlas.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIForwardEvents.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

std::shared_ptr<sv::UIAtlas> Atlas() {
  // The function-local static runs the lambda once, at the first call, so the sprites are
  // registered a single time and nothing is made before a Box needs it.
  static const std::shared_ptr<sv::UIAtlas> atlas = [] {
    auto made = sv::UIAtlas::Get("Shell");
    made->Add({"panel", 64, 64, 18, 18, 18, 18, sv::Color::white()});
    made->Add({"pill", 64, 64, 31, 31, 31, 31, sv::Color::white()});
    made->Add({"white", 16, 16, 0, 0, 0, 0, sv::Color::white()});
    // Rating stars (lit, half, unlit) and the player card frames by rating, with their
    // backgrounds.
    made->Add({"qiudui_xingxing_bai", 32, 32, 15, 15, 15, 15, sv::Color::white()});
    made->Add({"qiudui_xingxing_banke", 32, 32, 15, 15, 15, 15, sv::Color(0.62f, 0.62f, 0.62f)});
    made->Add({"qiudui_xingxing_hei", 32, 32, 15, 15, 15, 15, sv::Color(0.22f, 0.24f, 0.3f)});
    made->Add({"kuang_1", 64, 64, 18, 18, 18, 18, sv::Color(1.0f, 0.78f, 0.25f)});
    made->Add({"kuang_2", 64, 64, 18, 18, 18, 18, sv::Color(0.78f, 0.82f, 0.9f)});
    made->Add({"kuang_3", 64, 64, 18, 18, 18, 18, sv::Color(0.72f, 0.48f, 0.3f)});
    made->Add({"kuang_1_bg", 64, 64, 18, 18, 18, 18, sv::Color(0.35f, 0.27f, 0.1f)});
    made->Add({"kuang_2_bg", 64, 64, 18, 18, 18, 18, sv::Color(0.24f, 0.27f, 0.33f)});
    made->Add({"kuang_3_bg", 64, 64, 18, 18, 18, 18, sv::Color(0.26f, 0.18f, 0.13f)});
    // Currencies (coins, chips), the boosts and the coach upgrades' logos.
    made->Add({"jinbi", 48, 48, 23, 23, 23, 23, sv::Color(1.0f, 0.8f, 0.2f)});
    made->Add({"chouma", 48, 48, 23, 23, 23, 23, sv::Color(0.45f, 0.9f, 1.0f)});
    made->Add({"bisaijuan", 64, 64, 18, 18, 18, 18, sv::Color(0.95f, 0.6f, 0.2f)});
    made->Add({"bingdai", 64, 64, 18, 18, 18, 18, sv::Color(0.55f, 0.85f, 1.0f)});
    made->Add({"kele", 64, 64, 18, 18, 18, 18, sv::Color(0.9f, 0.3f, 0.3f)});
    const char* upgrades[] = {"daji",         "sudu",        "liliang",
                              "toushou",      "toushouzhishi", "bushou",
                              "neiyexunlian", "waiyexunlian", "waiyeshou"};
    // Spreads the hues evenly round the colour wheel so each logo differs: k = 3 gives hue 0.333,
    // a soft green of about (0.45, 0.9, 0.45). The bound has to match the number of names above.
    for (int k = 0; k < 9; ++k) {
      const sv::Color tint = sv::Color::HSVToRGB(static_cast<float>(k) / 9.0f, 0.5f, 0.9f);
      made->Add({upgrades[k], 56, 56, 27, 27, 27, 27, tint});
    }
    return made;
  }();
  return atlas;
}

// Scales red, green and blue but keeps alpha, so a translucent colour stays as translucent:
// kOrange at 0.55 becomes about (0.53, 0.30, 0.07).
sv::Color Darker(const sv::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

const sv::Color ShellWidgets::kNavy(0.06f, 0.11f, 0.22f);
const sv::Color ShellWidgets::kPanel(0.13f, 0.24f, 0.45f);
const sv::Color ShellWidgets::kPanelDark(0.09f, 0.16f, 0.31f);
const sv::Color ShellWidgets::kOrange(0.96f, 0.55f, 0.13f);
const sv::Color ShellWidgets::kBlue(0.2f, 0.5f, 0.9f);
const sv::Color ShellWidgets::kGreen(0.22f, 0.68f, 0.3f);
const sv::Color ShellWidgets::kRed(0.86f, 0.2f, 0.2f);
const sv::Color ShellWidgets::kGold(1.0f, 0.84f, 0.3f);
const sv::Color ShellWidgets::kGrey(0.45f, 0.47f, 0.52f);

sv::GameObject* ShellWidgets::Node(const std::string& name, sv::Transform* parent, sv::Vector2 at) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go;
}

sv::UISprite* ShellWidgets::Box(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                                sv::Vector2 size, const sv::Color& color, int depth,
                                const std::string& sprite) {
  auto* box = Node(name, parent, at)->AddComponent<sv::UISprite>();
  box->SetAtlas(Atlas());
  box->SetSpriteName(sprite);
  // Slicing keeps the rounded corners unstretched at any size; the plain square has no corners to
  // keep.
  if (sprite != "white") box->SetType(sv::UISprite::Type::Sliced);
  // Fractions are cut off, not rounded: a height of 21.6 becomes 21.
  box->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  box->SetColor(color);
  box->SetDepth(depth);
  return box;
}

sv::UILabel* ShellWidgets::Text(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                                int fontSize, int width, const sv::Color& color, int depth,
                                const std::string& text, int lines) {
  auto* label = Node(name, parent, at)->AddComponent<sv::UILabel>();
  label->SetFontSize(fontSize);
  label->SetOverflow(sv::UILabel::Overflow::ShrinkContent);
  label->SetMaxLineCount(lines);
  // Allows four units of spacing per line, so size 20 over two lines gets a box 48 high; longer
  // text shrinks to fit it.
  label->SetDimensions(width, (fontSize + 4) * lines);
  label->SetColor(color);
  label->SetDepth(depth);
  label->SetText(text);
  return label;
}

sv::GameObject* ShellWidgets::Button(const std::string& name, sv::Transform* parent,
                                     sv::Vector2 at, sv::Vector2 size, const sv::Color& color,
                                     const std::string& text, int depth, sv::Component* target,
                                     const std::string& method) {
  sv::GameObject* button = Node(name, parent, at);
  // The layers stack by depth: shadow, face, shine, caption. A button therefore occupies depth to
  // depth + 3.
  Box("Shadow", button->transform(), {0, -4}, size, Darker(color, 0.55f), depth);
  sv::UISprite* face = Box("Face", button->transform(), {0, 0}, size, color, depth + 1);
  // A faint highlight on the upper half of the face. For a 200 by 60 button it is 188 wide and 21
  // high, centred 13.2 above the middle.
  Box("Shine", button->transform(), {0, size.y * 0.22f}, {size.x - 12, size.y * 0.36f},
      sv::Color(1, 1, 1, 0.16f), depth + 2);
  // The caption grows with the button up to size 30: a height of 60 gives 27, and anything from
  // about 66 up gives 30.
  const int fontSize = static_cast<int>(std::min(size.y * 0.46f, 30.0f));
  Text("Label", button->transform(), {0, 0}, fontSize, static_cast<int>(size.x - 16),
       sv::Color::white(), depth + 3, text);
  auto* hit = button->AddComponent<sv::UICollider>();
  hit->autoResize = false;
  hit->size = size;
  // Added before Bind, which then finds this UIButton and subscribes to it instead of adding
  // another.
  auto* press = button->AddComponent<sv::UIButton>();
  press->tweenTarget = face->gameObject();
  Bind(*button, target, method);
  return button;
}

void ShellWidgets::Bind(sv::GameObject& obj, sv::Component* target, const std::string& method) {
  auto* button = obj.GetComponent<sv::UIButton>();
  if (!button) button = obj.AddComponent<sv::UIButton>();
  // The callback outlives this call, so it holds a Ref and its own copy of the method name rather
  // than the parameters. The Ref is tested at each click, and an empty one makes the click do
  // nothing.
  sv::Ref<sv::Component> to(target);
  button->onClick.Subscribe(button, [to, method] {
    if (to) to->CallMethod(method);
  });
}

void ShellWidgets::Block(sv::GameObject& obj, sv::Vector2 size) {
  auto* hit = obj.AddComponent<sv::UICollider>();
  // Automatic sizing is off so that the hit area stays exactly the size given here.
  hit->autoResize = false;
  hit->size = size;
}

sv::GameObject* ShellWidgets::Hand(const std::string& name, sv::Transform* parent, sv::Vector2 at,
                                   int depth) {
  sv::GameObject* hand = Node(name, parent, at);
  Box("Glow", hand->transform(), {0, 0}, {44, 44}, sv::Color(1, 0.84f, 0.3f, 0.35f), depth, "pill");
  Text("Arrow", hand->transform(), {0, 0}, 30, 40, kGold, depth + 1, "\u25BC");
  auto* bob = hand->AddComponent<sv::TweenPosition>();
  // The end points are built from the same position as the node, so a hand placed at y = 50 swings
  // between 60 and 50, taking half a second each way. Moving a hand means changing both end points
  // too.
  bob->from = {at.x, at.y + 10, 0};
  bob->to = {at.x, at.y, 0};
  bob->duration = 0.5f;
  bob->style = sv::UITweener::Style::PingPong;
  // Starts hidden; whoever wants to point at the control has to activate it.
  hand->SetActive(false);
  return hand;
}

void ShellWidgets::ListRow(sv::GameObject& row, sv::Vector2 size, bool sticky) {
  auto* described = row.AddComponent<UIVTableItem>();
  described->Height = size.y;
  described->StickToTop = sticky;
  // No target is set here, so drags have nowhere to go until one is given, as ShopRows::Add does
  // for its rows.
  row.AddComponent<sv::UIForwardEvents>();
  Block(row, size);
}

void ShellWidgets::AddFades(sv::GameObject& screen, float seconds) {
  // Both tweens sit on the same object and are told apart only by their group number, so the
  // numbers must agree with those the controller plays.
  for (auto [group, from, to] : {std::tuple{2, 0.0f, 1.0f}, std::tuple{1, 1.0f, 0.0f}}) {
    auto* fade = screen.AddComponent<sv::TweenAlpha>();
    fade->tweenGroup = group;
    fade->from = from;
    fade->to = to;
    fade->duration = seconds;
  }
}

UIVTable* ShellWidgets::ScrollList(sv::Transform* parent, sv::Vector2 at, sv::Vector2 size,
                                   int depth) {
  sv::GameObject* list = Node("table", parent, at);
  auto* clip = list->AddComponent<sv::UIPanel>();
  clip->SetDepth(depth);
  clip->SetClipping(sv::UIPanel::Clipping::SoftClip);
  // The clip is centred on the list's own node, which already stands at the requested position,
  // hence the zero offset.
  clip->SetRect(0, 0, size.x, size.y);
  Block(*list, size);
  auto* table = list->AddComponent<UIVTable>();
  // The markers are children of the list, half its height from the centre: a 600 high list has
  // them at 300 and -300.
  table->top = Node("Top", list->transform(), {0, size.y / 2})->transform();
  table->bottom = Node("Bottom", list->transform(), {0, -size.y / 2})->transform();
  return table;
}

}  // namespace baseball
