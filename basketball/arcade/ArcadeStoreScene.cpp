/*
 * Builds the store screen in code. Build creates the canvas, adds the behaviour components and
 * hands them their widgets, along with two factories: Item for a store card and a lambda for an
 * empty page. Build itself makes no card or page; it leaves that to the page manager, so Item
 * finds its parent through the file-wide itemParent, which has to be set first. The scroll rect
 * and the page view share one content box, and the dots and arrows act on that page view.
 */
#include "basketball/arcade/ArcadeStoreScene.h"

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKUIManager.h"
#include "basketball/arcade/Arcade_BallGridItem.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "basketball/arcade/Arcade_PageView.h"
#include "basketball/arcade/Arcade_PageViewMark.h"
#include "basketball/arcade/Arcade_StoreLayerManager.h"
#include "basketball/arcade/Arcade_StorePageManager.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace arcade {
namespace {

using hub::CanvasKit;
using sv::Color;

const Color kGold{1.0f, 0.82f, 0.25f};
const Color kPlay{0.2f, 0.68f, 0.32f};
const Color kBlue{0.33f, 0.44f, 0.68f};
const Color kCard{0.16f, 0.2f, 0.34f};
// The rows from the top: the preview ball under the title, the two rows of items, the page
// dots and arrows, then BACK and PLAY, all above the banner at the bottom.
constexpr float kPagesY = -75;
constexpr float kArrowsY = -300;
constexpr float kButtonsY = -370;
constexpr float kDot = 28;
constexpr float kDotGap = 18;

// Parent of new cards. Item takes no arguments, so Build leaves the content box here for it. Item
// dereferences it unchecked, so Build must have run before the first card is asked for.
sv::Ref<sv::Transform> itemParent;

// The badge starts visible and the caller hides it. It has the size and place of the buy and use
// buttons in Item, so the three can swap in one spot.
sv::GameObject& Badge(const char* name, sv::Transform& parent, const char* text,
                      const Color& color) {
  auto& box = CanvasKit::Box(name, parent, {130, 44}, {0, -62});
  CanvasKit::Fill(box, color, false);
  CanvasKit::Label(CanvasKit::Cover("Caption", *box.transform()), text, 24, Color::white());
  return *box.gameObject();
}

void PreviewBall(Arcade_StoreLayerManager& layer) {
  // The sphere gets no parent, so it stands in the world and not on the canvas.
  sv::GameObject& ball = hub::CasualStage::Shape(sv::PrimitiveType::Sphere, "PreviewBall",
                                                 nullptr, {0, 0.9f, 0}, {0.8f, 0.8f, 0.8f},
                                                 Color::white());
  layer.ball = ball.GetComponent<sv::MeshRenderer>();
}

// A dot of the page marks: a dim circle, bright while its page shows.
sv::Toggle& Dot(sv::Transform& parent) {
  auto& box = CanvasKit::Box("Dot", parent, {kDot, kDot});
  CanvasKit::Fill(box, {0.3f, 0.34f, 0.5f}, true).SetSprite("Circle");
  auto& lit = CanvasKit::Cover("Checkmark", *box.transform());
  auto& mark = CanvasKit::Fill(lit, kGold, false);
  mark.SetSprite("Circle");
  mark.SetEnabled(false);  // off until its page shows
  auto& dot = *box.gameObject()->AddComponent<sv::Toggle>();
  dot.graphic = &mark;
  return dot;
}

void PageMarks(sv::Transform& canvas, Arcade_PageView& pages) {
  // Rounds up, so a part-filled last page still gets a dot: at 6 to a page, 12 balls give (12 + 5)
  // / 6 = 2 and 13 give 18 / 6 = 3.
  constexpr int kPages =
      (Arcade_StorePageManager::kBalls + Arcade_StorePageManager::kPerPage - 1) /
      Arcade_StorePageManager::kPerPage;
  // Just wide enough for the dots and the gaps between them: 3 pages need 3 * 28 + 2 * 18 = 120.
  auto& row = CanvasKit::Box("PageMarks", canvas, {kPages * kDot + (kPages - 1) * kDotGap, kDot},
                             {0, kArrowsY});
  auto& layout = *row.gameObject()->AddComponent<sv::HorizontalLayoutGroup>();
  layout.spacing = kDotGap;
  auto& marks = *row.gameObject()->AddComponent<Arcade_PageViewMark>();
  marks.toggleGroup = row.gameObject()->AddComponent<sv::ToggleGroup>();
  marks.toggle = &Dot;
  marks.pageView = &pages;
  marks.count = kPages;
}

}  // namespace

sv::GameObject& ArcadeStoreScene::Item() {
  auto& card = CanvasKit::Box("Item", *itemParent, {kItemWidth - 10, kItemHeight - 10});
  auto& item = *card.gameObject()->AddComponent<Arcade_BallGridItem>();
  // The frame is 150 x 180 and the card 140 x 170, so a selected card shows a gold rim 5 wide. The
  // frame is made before the card's button so that it lies behind it.
  auto& frame = CanvasKit::Box("selectImage", *card.transform(), {kItemWidth, kItemHeight});
  CanvasKit::Fill(frame, kGold, false);
  item.selectImage = frame.gameObject();
  frame.gameObject()->SetActive(false);
  CanvasKit::MakeButton("ItemButton", *card.transform(), "", kCard,
                        {kItemWidth - 10, kItemHeight - 10}, {}, item, "OnClick");
  auto& picture = CanvasKit::Fill(CanvasKit::Box("ballImage", *card.transform(), {96, 96}, {0, 18}),
                                  Color::white(), false);
  picture.SetSprite("Circle");
  item.ballImage = &picture;
  // Buy, use and the in-use badge share one place. The buy button is the one left active here,
  // with the caption "0" until the item is filled in.
  sv::Button& buy = CanvasKit::MakeButton("BuyButton", *card.transform(), "0", kGold, {130, 44},
                                          {0, -62}, item, "BuyBall");
  item.coinImage = buy.gameObject();
  item.coinText = buy.gameObject()->GetComponentInChildren<sv::Text>();
  sv::Button& use = CanvasKit::MakeButton("UseButton", *card.transform(), "USE", kPlay, {130, 44},
                                          {0, -62}, item, "UseBall");
  item.useImage = use.gameObject();
  use.gameObject()->SetActive(false);
  item.inuseImage = &Badge("InUse", *card.transform(), "IN USE", kBlue);
  item.inuseImage->SetActive(false);
  return *card.gameObject();
}

void ArcadeStoreScene::Build() {
  sv::Transform& canvas = ArcadeShell::Screen("BALLS");
  ArcadeShell::CoinBar(canvas);
  auto& layer = *canvas.gameObject()->AddComponent<Arcade_StoreLayerManager>();
  PreviewBall(layer);
  // The layer refers to the dialog by its template name, so the template is registered before the
  // name is handed over.
  Arcade_MessageDialog::RegisterTemplate();
  layer.messageDialog = {Arcade_MessageDialog::kTemplate};

  auto& viewport = CanvasKit::Box("PageView", canvas, {hub::CanvasKit::kReferenceWidth, 2 * kItemHeight},
                                  {0, kPagesY});
  viewport.gameObject()->AddComponent<sv::RectMask>();
  // The view takes drags over its items too: a button does not keep them.
  CanvasKit::Fill(viewport, {0, 0, 0, 0}, true);
  auto& content = CanvasKit::Box("content", *viewport.transform(), {hub::CanvasKit::kReferenceWidth, 2 * kItemHeight});
  itemParent = content.transform();
  auto& scroll = *viewport.gameObject()->AddComponent<sv::ScrollRect>();
  scroll.content = &content;
  // Sideways only, with no coasting after release and no pull past either end, so bringing the
  // content to rest on a page is left to the page view.
  scroll.vertical = false;
  scroll.inertia = false;
  scroll.movementType = sv::ScrollRect::MovementType::Clamped;
  auto& pages = *viewport.gameObject()->AddComponent<Arcade_PageView>();
  pages.rect = &scroll;
  pages.content = &content;
  pages.cellSize = {kItemWidth + 16, kItemHeight + 4};
  auto& store = *viewport.gameObject()->AddComponent<Arcade_StorePageManager>();
  store.pageView = &pages;
  store.gridItem = &Item;
  // A page is as large as the viewport, so one page fills the view.
  store.defPage = [](sv::Transform& parent) -> sv::GameObject& {
    return *CanvasKit::Box("Page", parent, {hub::CanvasKit::kReferenceWidth, 2 * kItemHeight})
                .gameObject();
  };
  PageMarks(canvas, pages);
  // The handlers are given by name, so renaming PrePage or NextPage in the page view means
  // changing these strings too.
  CanvasKit::MakeButton("PrePage", canvas, "<", kBlue, {70, 70}, {-200, kArrowsY}, pages, "PrePage");
  CanvasKit::MakeButton("NextPage", canvas, ">", kBlue, {70, 70}, {200, kArrowsY}, pages, "NextPage");
  auto& ui = *canvas.gameObject()->AddComponent<Arcade_BSKUIManager>();
  CanvasKit::MakeButton("BackButton", canvas, "BACK", kBlue, {150, 70}, {-70, kButtonsY}, ui,
                        "MenuBtnCallfun");
  CanvasKit::MakeButton("PlayButton", canvas, "PLAY", kPlay, {150, 70}, {90, kButtonsY}, ui,
                        "PlayBtnCallfun");
}

}  // namespace arcade
