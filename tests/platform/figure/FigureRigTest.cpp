/*
 * Tests the figure's skeleton, its attachment points and its outfits. The rig tests look bones up
 * by transform path and compare them with what bone() and point() return, then measure world
 * positions to check height, build and attached parts. The outfit tests dress figures from a
 * FigureKit and compare renderer colours before and after, to show that a change reaches its own
 * slots and no other figure.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// The body model of a game's figure: a figure under the name its template copy gets.
Figure& ModelUnder(GameObject& player) {
  return Figure::Create("PlayerModelInfo(Clone)", {}, player.transform());
}

TEST(FigureRig, EveryBoneIsFoundByItsPath) {
  TestApp t;
  Figure& figure = Figure::Create("man model");
  for (int i = 0; i < kFigureBoneCount; ++i) {
    const FigureBone bone = FigureBones::At(i);
    // Looks each bone up by path from the figure's own transform and expects the very object that
    // bone() returns, so the path table and the built hierarchy cannot drift apart.
    EXPECT_EQ(figure.transform()->Find(FigureBones::Path(bone)), figure.bone(bone))
        << FigureBones::Path(bone);
  }
}

TEST(FigureRig, TheCatcherGearPathsFindChestAndKnees) {
  TestApp t;
  GameObject& player = *GameObject::Create("Catcher");
  Figure& figure = ModelUnder(player);
  const struct {
    const char* path;
    FigureBone bone;
  } cases[] = {
      {"PlayerModelInfo(Clone)/man/Root_M/BackA_M/BackB_M/Chest_M", FigureBone::Chest},
      {"PlayerModelInfo(Clone)/man/Root_M/Hip_L/Knee_L", FigureBone::LowerLegL},
      {"PlayerModelInfo(Clone)/man/Root_M/Hip_R/Knee_R", FigureBone::LowerLegR},
  };
  for (const auto& c : cases) {
    // These paths start at the player, so they include the model's name as their first step;
    // renaming the model would break the lookup.
    Transform* found = player.transform()->Find(c.path);
    ASSERT_NE(found, nullptr) << c.path;
    EXPECT_EQ(found, figure.bone(c.bone)) << c.path;
  }
}

TEST(FigureRig, AGameAddsItsOwnNamedPointsAndAPartKeepsItsSize) {
  TestApp t;
  GameObject& player = *GameObject::Create("Pitcher");
  // Built at height 2 so that a part or an offset wrongly scaled with the body would show in the
  // checks below.
  Figure& figure = Figure::Create("PlayerModelInfo(Clone)", {2.0f}, player.transform());
  Transform& wrist = figure.AddPoint(FigureBone::HandL, "LeftWrist", {0, 0.1f, 0});
  EXPECT_EQ(player.transform()->Find("PlayerModelInfo(Clone)/man/Root_M/BackA_M/BackB_M/Chest_M/"
                                     "Scapula_L/Shoulder_L/Elbow_L/Wrist_L/LeftWrist"),
            &wrist);
  // The offset of 0.1 must come out as 0.1 in world units, whatever the height of the figure.
  EXPECT_NEAR(Vector3::Distance(wrist.position(), figure.bone(FigureBone::HandL)->position()), 0.1f,
              1e-4f);

  GameObject& cap = FigureProps::Cap(FigureProps::Paint(Color::red()));
  figure.Attach(cap, *figure.point(FigurePoint::Hat), {0, 0.01f, 0});
  // A world scale of 1 means that Attach has kept the body's scaling off the cap.
  EXPECT_NEAR(cap.transform()->lossyScale().x, 1, 1e-5f);
  EXPECT_NEAR(cap.transform()->position().y - figure.point(FigurePoint::Hat)->position().y, 0.01f,
              1e-5f);
}

TEST(FigureRig, HeightAndBuildShapeTheBody) {
  TestApp t;
  Figure& tall = Figure::Create("tall", {1.9f});
  Figure& short_ = Figure::Create("short", {1.5f, 1.2f, true});
  // The hat point serves as the top of the head, so its height should match the requested body
  // height to within 0.05.
  auto top = [](Figure& f) { return f.point(FigurePoint::Hat)->position().y; };
  EXPECT_NEAR(top(tall), 1.9f, 0.05f);
  EXPECT_NEAR(top(short_), 1.5f, 0.05f);
  // The head stands above the hips and the feet below them, whatever the shape.
  for (Figure* f : {&tall, &short_}) {
    EXPECT_GT(f->bone(FigureBone::Head)->position().y, f->bone(FigureBone::Hips)->position().y);
    EXPECT_LT(f->bone(FigureBone::FootL)->position().y,
              f->bone(FigureBone::LowerLegL)->position().y);
    // Left is the figure's left: -x while it faces +z.
    EXPECT_LT(f->bone(FigureBone::HandL)->position().x, 0);
    EXPECT_GT(f->bone(FigureBone::HandR)->position().x, 0);
  }
}

TEST(FigureRig, AnOutfitFindsTheSkirtAndTheLongHairShownOnAFemaleBody) {
  TestApp t;
  for (bool female : {false, true}) {
    Figure& figure = Figure::Create("player", {1.7f, 1, female});
    Transform* skirt = figure.transform()->Find(std::string("man/Root_M/") + Figure::kSkirt);
    Transform* hair = figure.bone(FigureBone::Head)->Find(Figure::kLongHair);
    // Both parts must exist on every body, because an outfit looks them up by name; only their
    // active state depends on female.
    ASSERT_NE(skirt, nullptr);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(skirt->gameObject()->activeSelf(), female);
    EXPECT_EQ(hair->gameObject()->activeSelf(), female);
    EXPECT_TRUE(figure.bone(FigureBone::Head)->Find(Figure::kHair)->gameObject()->activeSelf());
  }
}

// Colours of every renderer under a figure, in order.
std::vector<Color> Colors(const Figure& figure) {
  std::vector<Color> colors;
  // Before and after lists are compared index by index, so no renderer may be added to or removed
  // from the figure between two calls.
  for (Renderer* r : figure.gameObject()->GetComponentsInChildren<Renderer>()) {
    colors.push_back(r->sharedMaterial()->color);
  }
  return colors;
}

TEST(FigureOutfit, AKitSwapChangesEverySlotAndNothingElse) {
  TestApp t;
  Figure& figure = Figure::Create("fielder");
  Figure& other = Figure::Create("other");
  // Attached before the first snapshot, so the glove's renderers are in both lists.
  figure.Attach(FigureProps::Glove(FigureProps::Paint({0.5f, 0.3f, 0.1f})),
                *figure.point(FigurePoint::GripL));
  const std::vector<Color> before = Colors(figure), otherBefore = Colors(other);
  // Every colour here differs from the glove's paint. The loop below tells slot parts from others
  // by colour alone, so a kit colour equal to the glove's would hide its parts from the count.
  const FigureKit kit =
      FigureKit::Colors({0.6f, 0.4f, 0.3f}, {0.9f, 0.8f, 0.1f}, {0.1f, 0.7f, 0.2f},
                        {0.2f, 0.2f, 0.9f}, {0.9f, 0.1f, 0.1f}, {0.9f, 0.9f, 0.9f});
  figure.Dress(kit);

  for (int s = 0; s < kFigureSlotCount; ++s) {
    const auto slot = static_cast<FigureSlot>(s);
    ASSERT_FALSE(figure.renderers(slot).empty());
    for (const Ref<Renderer>& r : figure.renderers(slot)) {
      EXPECT_EQ(r->sharedMaterial()->color, kit[slot]->color) << "slot " << s;
    }
  }
  // Whatever no slot colours (eyes, the glove) stays as it was, and so does the other figure.
  const std::vector<Color> after = Colors(figure);
  ASSERT_EQ(after.size(), before.size());
  int kept = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    bool inSlot = false;
    for (const MaterialPtr& m : kit.slots) inSlot = inSlot || after[i] == m->color;
    if (!inSlot) {
      EXPECT_EQ(after[i], before[i]);
      ++kept;
    }
  }
  EXPECT_EQ(kept, 2 + 2) << "two eyes and the glove's two parts";
  EXPECT_EQ(Colors(other), otherBefore);
}

TEST(FigureOutfit, TheSkinShadeDarkensOnlyThisFiguresSkin) {
  TestApp t;
  const FigureKit kit = FigureKit::Plain();
  Figure& a = Figure::Create("a");
  Figure& b = Figure::Create("b");
  a.Dress(kit);
  b.Dress(kit);
  // Set on the figure's own slot, not on the kit's material, which figure b wears too.
  a.slot(FigureSlot::Skin)->SetFloat(Figure::kSkinShade, 0.8f);
  // The shade is read back from the renderer's material only after a frame has run.
  t.Step();
  const Color tone = kit[FigureSlot::Skin]->color;
  const Color shaded = a.renderers(FigureSlot::Skin).front()->sharedMaterial()->color;
  EXPECT_LT(shaded.r, tone.r - 0.3f);
  EXPECT_EQ(b.renderers(FigureSlot::Skin).front()->sharedMaterial()->color, tone);
  EXPECT_EQ(kit[FigureSlot::Skin]->color, tone) << "the kit's own material is untouched";

  a.slot(FigureSlot::Skin)->SetFloat(Figure::kSkinShade, 0);
  t.Step();
  // An exact match: the colour is worked out from the kit's tone again, not by brightening the
  // darkened one, which could leave a rounding error.
  EXPECT_EQ(a.renderers(FigureSlot::Skin).front()->sharedMaterial()->color, tone);
}

}  // namespace
