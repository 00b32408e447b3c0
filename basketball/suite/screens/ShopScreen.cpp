/*
 * Builds the ball shop under a canvas and wires it to the components that run it. Build registers
 * how a store row and a tip are made, then lays out the cover, the window, the list with its
 * store, the tabs and the return button. Rows and tips are not created here: the store gets their
 * template names. Buttons reach their component by method name, the tabs by a member function
 * pointer.
 */
#include "basketball/suite/screens/ShopScreen.h"

#include <array>

#include "basketball/suite/screens/BallItem.h"
#include "basketball/suite/screens/BallStore.h"
#include "basketball/suite/screens/ConfirmDialog.h"
#include "basketball/suite/screens/ShopPanel.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "hub/CanvasKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace suite {
namespace {

using hub::CanvasKit;
using sv::Color;
using sv::Vector2;

// Leaves 10 free on either side of the 500 wide list. At a spacing of 10, four rows take 4 x 110 +
// 3 x 10 = 470 of its 480 height.
constexpr Vector2 kRow{480, 110};

// Returns the coloured fill, not the frame, because the item changes the fill to show a value; its
// Filled type makes the fill amount set the visible length. The bar spans x from -165 to -15, so
// it starts where the 80 wide caption centred on -205 ends.
sv::Image& Bar(const char* name, sv::Transform& row, float y) {
  sv::RectTransform& box = CanvasKit::Box(name, row, {150, 12}, {-90, y});
  CanvasKit::Fill(box, {0, 0, 0, 0.5f}, false);
  sv::Image& fill = CanvasKit::Fill(CanvasKit::Cover("Fill", *box.transform()), {1, 0.55f, 0.1f}, false);
  fill.type = sv::Image::Type::Filled;
  return fill;
}

// A row of the store: name and the speed and grip bars on the left, the price with BUY or USE
// and the in-use tag on the right.
void BuildRow(sv::GameObject& root) {
  auto& box = *root.AddComponent<sv::RectTransform>();
  box.SetSizeDelta(kRow);
  CanvasKit::Fill(box, {0.18f, 0.2f, 0.28f, 1}, false);
  sv::Transform& row = *root.transform();
  auto& item = *root.AddComponent<BallItem>();
  item._itemName = &SuiteUi::Label("Name", row, "", {200, 44}, {-130, 26}, 30);
  SuiteUi::Label("Speed", row, "SPEED", {80, 24}, {-205, -14}, 16);
  item._speedBar = &Bar("SpeedBar", row, -14);
  SuiteUi::Label("Grip", row, "GRIP", {80, 24}, {-205, -38}, 16);
  item._gripBar = &Bar("GripBar", row, -38);
  sv::RectTransform& buy = CanvasKit::Box("Buy", row, {200, 100}, {130, 0});
  item._panel1 = buy.gameObject();
  item._costText = &SuiteUi::Label("Cost", *buy.transform(), "", {200, 36}, {0, 26}, 26, SuiteUi::kGold);
  CanvasKit::MakeButton("BuyButton", *buy.transform(), "BUY", SuiteUi::kGo, {160, 50}, {0, -18}, item, "Buy");
  // Takes the same place as the Buy box, so only one of the two panels should show at a time. USE
  // and the in-use tag overlap inside it in the same way.
  sv::RectTransform& owned = CanvasKit::Box("Owned", row, {200, 100}, {130, 0});
  item._panel2 = owned.gameObject();
  item._buttonUse = CanvasKit::MakeButton("UseButton", *owned.transform(), "USE", SuiteUi::kBlue, {160, 50}, {0, 0}, item, "Use")
                         .gameObject();
  item._inUsingTag = SuiteUi::Label("InUse", *owned.transform(), "IN USE", {200, 50}, {0, 0}, 28, SuiteUi::kGold).gameObject();
}

// A tip over the whole screen with a close button.
void BuildTip(sv::GameObject& root) {
  auto& cover = *root.AddComponent<sv::RectTransform>();
  CanvasKit::Fill(cover, {0, 0, 0, 0.6f}, true);
  // The close button below calls this component by the text "CloseDialog", so renaming the method
  // means changing that text too.
  auto& tip = *root.AddComponent<TextDialogPanel>();
  sv::RectTransform& window = CanvasKit::Box("Window", *root.transform(), {420, 240});
  CanvasKit::Fill(window, {0.12f, 0.14f, 0.2f, 1}, true);
  tip._tipsText = &SuiteUi::Label("Tip", *window.transform(), "", {400, 80}, {0, 40}, 32);
  CanvasKit::MakeButton("Close", *window.transform(), "OK", SuiteUi::kQuit, {200, 64}, {0, -60}, tip, "CloseDialog");
}

struct Tab {
  const char* caption;
  void (BallStore::*handler)(bool);
};

// The order sets the position from left to right, and the first entry is the tab lit at the start.
// The caption also serves as the name of the tab's object.
constexpr std::array<Tab, 3> kTabs{{{"COINS", &BallStore::StandardCLick},
                                    {"CASH", &BallStore::PremiumClick},
                                    {"OWNED", &BallStore::OwnedClick}}};

void Tabs(sv::Transform& window, BallStore& store) {
  auto& group = *CanvasKit::Box("Tabs", window, {480, 60}, {0, 250}).gameObject()->AddComponent<sv::ToggleGroup>();
  for (size_t i = 0; i < kTabs.size(); ++i) {
    // The centres fall at x = -160, 0 and 160, so tabs 150 wide stand 10 apart.
    sv::RectTransform& box =
        CanvasKit::Box(kTabs[i].caption, *group.transform(), {150, 56}, {-160 + 160.0f * static_cast<float>(i), 0});
    sv::Image& back = CanvasKit::Fill(box, {0.3f, 0.32f, 0.4f, 1}, true);
    // The tab shown is lit.
    sv::Image& lit = CanvasKit::Fill(CanvasKit::Cover("On", *box.transform()), {0.9f, 0.45f, 0.1f}, false);
    CanvasKit::Label(CanvasKit::Cover("Caption", *box.transform()), kTabs[i].caption, 24, Color::white());
    auto& toggle = *box.gameObject()->AddComponent<sv::Toggle>();
    toggle.targetGraphic = &back;
    toggle.graphic = &lit;
    toggle.SetGroup(&group);
    // Set before the listener is added, so the starting state does not call the store.
    toggle.SetIsOn(i == 0);
    const auto handler = kTabs[i].handler;
    // Keeps a reference that is tested at the call, not the bare address of the store. The new
    // state is passed on, so a handler has to tell switching on from switching off.
    toggle.onValueChanged.AddListener([s = sv::Ref<BallStore>(&store), handler](bool on) {
      if (s) (s.get()->*handler)(on);
    });
  }
}

}  // namespace

sv::GameObject& ShopScreen::Build(sv::Transform& canvas) {
  // The same two constants name the templates here and in the store's fields below; both places
  // must agree for the store to find its rows and tips.
  sv::Templates::Register(kRowTemplate, &BuildRow);
  sv::Templates::Register(kTipTemplate, &BuildTip);
  sv::RectTransform& cover = CanvasKit::Cover("Shop", canvas);
  CanvasKit::Fill(cover, {0, 0, 0, 0.6f}, true);
  sv::RectTransform& window = CanvasKit::Box("Window", *cover.transform(), {520, 700});
  CanvasKit::Fill(window, {0.12f, 0.14f, 0.2f, 1}, true);
  sv::Transform& on = *window.transform();
  SuiteUi::Label("Title", on, "BALL SHOP", {480, 60}, {0, 310}, 40, SuiteUi::kGold);
  sv::ScrollRect& scroll = SuiteUi::VerticalList(on, {500, 480}, {0, -20}, 10);
  auto& store = *scroll.gameObject()->AddComponent<BallStore>();
  store._itemTemplate = kRowTemplate;
  store._dialogTemplate = kTipTemplate;
  store._scroll = &scroll;
  Tabs(on, store);
  // Sits on the cover and not on the window because Return closes the panel's own object, and the
  // dimming has to go with it.
  auto& shop = *cover.gameObject()->AddComponent<ShopPanel>();
  CanvasKit::MakeButton("Return", on, "RETURN", SuiteUi::kQuit, {300, 70}, {0, -300}, shop, "Return");
  cover.gameObject()->SetActive(false);
  return *cover.gameObject();
}

}  // namespace suite
