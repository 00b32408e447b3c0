/*
 * Exercises the small screen components one by one: buttons that report a number to a listener, a
 * horizontal fit to the screen's shape, a pop-in and pop-out effect, scaling by distance, a menu
 * arrow and the cached screen ratios. A case usually builds its objects inside LoadScene, sets
 * their fields there, then drives the app with taps or frame steps and reads the components back.
 * The ratio and scale formulas are also checked directly through static functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/ui/AdjustPositionX.h"
#include "baseball/foundation/ui/ButtonClickListener.h"
#include "baseball/foundation/ui/ButtonPressListener.h"
#include "baseball/foundation/ui/DailogOnAndOffEffect.h"
#include "baseball/foundation/ui/GameHelper.h"
#include "baseball/foundation/ui/GlobalScrInfo.h"
#include "baseball/foundation/ui/OnFinishMenu.h"
#include "baseball/foundation/ui/UIProximityScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/core/Screen.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/UIAtlas.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIGrid.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

using sv::GameObject;
using sv::Vector3;

// A screen component that hears its numbered buttons.
struct ButtonRouter : sv::Component, OnButtonClickListener, OnButtonPressListener {
  static constexpr std::string_view kClassName = "ButtonRouter";
  std::vector<std::string> heard;
  void OnButtonClick(int id) override { heard.push_back("click " + std::to_string(id)); }
  void OnButtonPressDown(int id) override { heard.push_back("down " + std::to_string(id)); }
  void OnButtonPressUp(int id) override { heard.push_back("up " + std::to_string(id)); }
};

// A 100 x 100 button in the middle of the 540 x 960 test screen, with both listeners on it.
struct ButtonTest : ::testing::Test {
  sv::test::TestApp app;
  GameObject* button = nullptr;
  ButtonRouter* router = nullptr;

  void SetUp() override {
    // The flag belongs to the pointer class and not to the app, so a value left by an earlier test
    // would otherwise carry over into this one.
    sv::Pointer::SetOverUI(false);
    app.LoadScene("main", [&](sv::Scene&) {
      sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
      button = GameObject::Create("Pause", root->transform());
      button->AddComponent<sv::UISprite>()->SetSpriteName("white");
      button->AddComponent<sv::UICollider>();
      button->AddComponent<sv::UIButton>();
      button->AddComponent<ButtonClickListener>();
      button->AddComponent<ButtonPressListener>();
      router = GameObject::Create("Screen")->AddComponent<ButtonRouter>();
    });
  }
  void Tap() { app.Tap({270, 480}); }
};

TEST_F(ButtonTest, BoundButtonReportsItsNumberOnPressAndClick) {
  GameHelper::InitButtonClickListener(button, 7, router);
  GameHelper::InitButtonPressListener(button, 7, router);
  Tap();
  EXPECT_EQ(router->heard, (std::vector<std::string>{"down 7", "up 7", "click 7"}));
}

TEST_F(ButtonTest, UnboundNumberIsMinusOne) {
  // The field is set directly instead of through GameHelper, so no number is assigned and the id
  // stays at -1. The press listener has no target, which is why no down or up is heard.
  button->GetComponent<ButtonClickListener>()->buttonClickListener = router;
  Tap();
  EXPECT_EQ(router->heard, std::vector<std::string>{"click -1"});
}

TEST_F(ButtonTest, DisabledButtonReportsNothing) {
  GameHelper::InitButtonClickListener(button, 1, router);
  GameHelper::InitButtonPressListener(button, 1, router);
  auto* uiButton = button->GetComponent<sv::UIButton>();
  // Switched off as a component, its hit area still takes the touch.
  uiButton->SetEnabled(false);
  Tap();
  uiButton->SetEnabled(true);
  // Switched off as a button: no hit area.
  uiButton->SetIsEnabled(false);
  Tap();
  // Calls pile up in the one list, so this single check covers both taps.
  EXPECT_TRUE(router->heard.empty());
}

TEST_F(ButtonTest, GoneListenerOrMissingComponentIsSkipped) {
  // A null button and an object without a ButtonClickListener are both passed over, so callers
  // need not check first.
  GameHelper::InitButtonClickListener(nullptr, 3, router);
  GameHelper::InitButtonClickListener(router->gameObject(), 3, router);
  GameHelper::InitButtonClickListener(button, 2, router);
  sv::Object::Destroy(router->gameObject());
  // The object is gone after this frame, and the listener's reference then tests false instead of
  // dangling.
  app.Step();
  EXPECT_FALSE(button->GetComponent<ButtonClickListener>()->buttonClickListener);
  Tap();  // nothing to call, nothing breaks
}

struct AdjustTest : ::testing::Test {
  sv::test::TestApp app;
  GameObject* popup = nullptr;

  // A pop-up at x = 40, woken on a 1080 x 1920 screen with the given mode.
  AdjustPositionX* Wake(AdjustType mode, const std::function<void(GameObject&)>& extras = {}) {
    // The size has to be set before the scene loads, because the component reads the screen when
    // it wakes.
    sv::Screen::SetSize(1080, 1920);
    AdjustPositionX* adjust = nullptr;
    app.LoadScene("menu", [&](sv::Scene&) {
      sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
      popup = GameObject::Create("Popup", root->transform());
      popup->transform()->SetLocalPosition({40, 10, 0});
      if (extras) extras(*popup);
      // Extras are added first and the mode is set before the loader returns, since the adjustment
      // has already run by the time LoadScene does.
      adjust = popup->AddComponent<AdjustPositionX>();
      adjust->ad = mode;
    });
    return adjust;
  }
};

TEST_F(AdjustTest, FactorIsOneOnTheDesignScreen) {
  EXPECT_FLOAT_EQ(AdjustPositionX::Factor(480, 800), 1);
  // The factor is the screen's width over height divided by that of 480 x 800: 1080 / 1920 =
  // 0.5625, and 0.5625 / 0.6 = 0.9375. A relatively wider screen gives more than 1, as 0.75 / 0.6
  // = 1.25 does.
  EXPECT_FLOAT_EQ(AdjustPositionX::Factor(1080, 1920), 0.9375f);
  EXPECT_FLOAT_EQ(AdjustPositionX::Factor(1536, 2048), 1.25f);
}

TEST_F(AdjustTest, EachModeStretchesItsTargetAndMovesX) {
  // Mode none still works out the factor and moves x, 40 x 0.9375 = 37.5; it just leaves the scale
  // alone. y stays at 10.
  EXPECT_FLOAT_EQ(Wake(AdjustType::none)->sx, 0.9375f);
  EXPECT_EQ(popup->transform()->localScale(), Vector3::one());
  EXPECT_FLOAT_EQ(popup->transform()->localPosition().x, 37.5f);
  EXPECT_FLOAT_EQ(popup->transform()->localPosition().y, 10);

  Wake(AdjustType::adjustScale);
  EXPECT_EQ(popup->transform()->localScale(), Vector3(0.9375f, 1, 1));
  EXPECT_FLOAT_EQ(popup->transform()->localPosition().x, 37.5f);

  Wake(AdjustType::adjustSprite,
       [](GameObject& go) { go.AddComponent<sv::UISprite>()->SetDimensions(100, 60); });
  // A sprite's width is whole: 93.75 is cut to 93.
  EXPECT_EQ(popup->GetComponent<sv::UISprite>()->width(), 93);
  EXPECT_EQ(popup->GetComponent<sv::UISprite>()->height(), 60);
  EXPECT_EQ(popup->transform()->localScale(), Vector3::one());

  Wake(AdjustType::adjustPanel, [](GameObject& go) {
    auto* panel = go.AddComponent<sv::UIPanel>();
    panel->SetClipping(sv::UIPanel::Clipping::SoftClip);
    panel->SetRect(30, 0, 400, 300);
  });
  const sv::Rect clip = popup->GetComponent<sv::UIPanel>()->baseClipRegion();
  // The width goes from 400 to 375 and the clip is also centred: the 30 it was given for x is
  // gone.
  EXPECT_FLOAT_EQ(clip.width, 375);
  EXPECT_FLOAT_EQ(clip.height, 300);
  EXPECT_FLOAT_EQ(clip.center().x, 0);

  Wake(AdjustType::adjustGird,
       [](GameObject& go) { go.AddComponent<sv::UIGrid>()->cellHeight = 160; });
  // The grid's cell height takes the horizontal factor: 160 x 0.9375 = 150.
  EXPECT_FLOAT_EQ(popup->GetComponent<sv::UIGrid>()->cellHeight, 150);

  Wake(AdjustType::adjustTweenPosition, [](GameObject& go) {
    auto* tween = go.AddComponent<sv::TweenPosition>();
    tween->from = {-320, 5, 0};
    tween->to = {160, 5, 0};
  });
  auto* tween = popup->GetComponent<sv::TweenPosition>();
  EXPECT_FLOAT_EQ(tween->from.x, -300);
  EXPECT_FLOAT_EQ(tween->to.x, 150);
  EXPECT_FLOAT_EQ(tween->to.y, 5);
}

// Each placement of a pop-up runs the step again, on what the last run left.
TEST_F(AdjustTest, EveryRunMultipliesAgain) {
  AdjustPositionX* adjust = Wake(AdjustType::adjustSprite, [](GameObject& go) {
    go.AddComponent<sv::UISprite>()->SetDimensions(100, 60);
  });
  adjust->Adjust();
  // The second run starts from the cut width: 93 x 0.9375 = 87.19, kept as 87. The position is not
  // cut to a whole number, so it is the plain product of both runs.
  EXPECT_EQ(popup->GetComponent<sv::UISprite>()->width(), 87);
  EXPECT_FLOAT_EQ(popup->transform()->localPosition().x, 40 * 0.9375f * 0.9375f);
}

TEST(DailogOnAndOffEffect, PopsInOutOrSettlesBetween) {
  sv::test::TestApp app;
  DailogOnAndOffEffect* effect = nullptr;
  app.LoadScene("main", [&](sv::Scene&) {
    effect = GameObject::Create("Dialog")->AddComponent<DailogOnAndOffEffect>();
  });
  sv::Transform& t = *effect->transform();
  t.SetLocalScale(Vector3::zero());
  effect->isOn = true;
  app.Step();
  // Each frame covers a tenth of the way left to 1: 0 to 0.1, then 0.1 + 0.9 x 0.1 = 0.19.
  EXPECT_FLOAT_EQ(t.localScale().x, 0.1f);
  app.Step();
  EXPECT_FLOAT_EQ(t.localScale().y, 0.19f);

  effect->isOff = true;
  app.Step(300);
  for (float axis : {t.localScale().x, t.localScale().y, t.localScale().z}) {
    // With both flags on, a frame first grows and then shrinks by a tenth: s becomes 0.9 x (0.9s +
    // 0.1). That rests where s = 0.81s + 0.09, so at 0.09 / 0.19, about 0.474. Shrinking first
    // would rest at 0.1 / 0.19 instead.
    EXPECT_NEAR(axis, 0.09f / 0.19f, 1e-5f);
  }
  effect->isOn = false;
  app.Step(300);
  EXPECT_NEAR(t.localScale().x, 0, 1e-5f);
}

TEST(UIProximityScale, ScaleFallsEvenlyToTheMinimumAndStaysThere) {
  const Vector3 big{1, 1, 1}, small{0.4f, 0.5f, 0.6f};
  EXPECT_EQ(UIProximityScale::ScaleAt(big, small, 2, 0), big);
  const Vector3 half = UIProximityScale::ScaleAt(big, small, 2, 1);
  EXPECT_FLOAT_EQ(half.x, 0.7f);
  EXPECT_FLOAT_EQ(half.z, 0.8f);
  const Vector3 edge = UIProximityScale::ScaleAt(big, small, 2, 2);
  EXPECT_FLOAT_EQ(edge.x, 0.4f);
  EXPECT_FLOAT_EQ(edge.y, 0.5f);
  EXPECT_EQ(UIProximityScale::ScaleAt(big, small, 2, 7), small);
  // A zero distance leaves no range to divide by; the result is then the large scale.
  EXPECT_EQ(UIProximityScale::ScaleAt(big, small, 0, 0), big);
}

TEST(UIProximityScale, ScalesItsOwnObjectByTheChosenAxis) {
  sv::test::TestApp app;
  UIProximityScale* effect = nullptr;
  GameObject* center = nullptr;
  app.LoadScene("menu", [&](sv::Scene&) {
    center = GameObject::Create("Center");
    GameObject* item = GameObject::Create("Item");
    item->transform()->SetPosition({0.5f, 3, 0});
    effect = item->AddComponent<UIProximityScale>();
    effect->maxScale = Vector3::one();
    effect->minScale = Vector3::one() * 0.5f;
    effect->minScaleDistance = 1;
    effect->proximityAxis = UIProximityScale::ProximityAxis::X;
    effect->proximityObject = center->transform();
  });
  app.Step();
  EXPECT_EQ(effect->targetObject.get(), effect->transform());
  // Half the distance along x gives 1 - 0.5 x 0.5 = 0.75. After the switch the distance is 3 along
  // y, so the scale stops at its minimum of 0.5; the axis can be changed while the effect runs.
  EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 0.75f);
  effect->proximityAxis = UIProximityScale::ProximityAxis::Y;
  app.Step();
  EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 0.5f);
}

TEST(OnFinishMenu, ArrowPointsDownWhenFoldedAndUpWhenIn) {
  sv::test::TestApp app;
  OnFinishMenu* menu = nullptr;
  sv::UISprite* arrow = nullptr;
  // The sprites need sizes in the atlas, because the arrow takes its width and height from the
  // entry it is switched to.
  sv::UIAtlas::Get("Default")->Add({"xiala_xiala", 40, 24});
  sv::UIAtlas::Get("Default")->Add({"xiala_shangla", 36, 20});
  app.LoadScene("menu", [&](sv::Scene&) {
    sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
    GameObject* go = GameObject::Create("Arrow", root->transform());
    arrow = go->AddComponent<sv::UISprite>();
    arrow->SetSpriteName("white");
    go->AddComponent<sv::UICollider>();
    menu = root->gameObject()->AddComponent<OnFinishMenu>();
    menu->spriteMenu = go->AddComponent<sv::UIButton>();
    menu->uiPanel = root->gameObject()->AddComponent<sv::UIPanel>();
  });
  // The handlers are called by name, so renaming one breaks this without a compile error.
  EXPECT_TRUE(menu->CallMethod("OnFinish"));
  EXPECT_EQ(arrow->spriteName(), "xiala_xiala");
  EXPECT_EQ(arrow->width(), 40);
  EXPECT_TRUE(menu->CallMethod("OnBringIn"));
  EXPECT_EQ(menu->spriteMenu->normalSprite(), "xiala_shangla");
  EXPECT_EQ(arrow->height(), 20);
}

TEST(GlobalScrInfo, RatiosAgainstTheLandscapeDesign) {
  const GlobalScrInfo::Ratios r = GlobalScrInfo::For(1920, 1080);
  // 1920 / 1080 = 1.778; at the design height of 480 that is 853.3 units wide, 1.067 times the
  // design width of 800. One screen pixel is 480 / 1080 = 0.444 units.
  EXPECT_FLOAT_EQ(r.screenWHRatio, 1920.0f / 1080.0f);
  EXPECT_FLOAT_EQ(r.screenRatioWidth, 1920.0f / 1080.0f * 480);
  EXPECT_FLOAT_EQ(r.screenWidthFit, 1920.0f / 1080.0f * 480 / 800);
  EXPECT_FLOAT_EQ(r.pixelAdjust, 480.0f / 1080.0f);
  EXPECT_EQ(GlobalScrInfo::STANDARD_SCREEN_WIDTH, 800);
  EXPECT_EQ(GlobalScrInfo::SENSITIVITY_Y, 10);

  sv::test::TestApp app;
  // Later reads are compared with this one and not with a fixed number, because a read made
  // earlier in the same process may already have settled the value.
  const float first = GlobalScrInfo::screenWHRatio();
  sv::Screen::SetSize(100, 1000);
  // Worked out once, from the screen of the first read.
  EXPECT_FLOAT_EQ(GlobalScrInfo::screenWHRatio(), first);
  EXPECT_FLOAT_EQ(GlobalScrInfo::screenWidthFit(), first * 480 / 800);
}

}  // namespace
}  // namespace baseball
