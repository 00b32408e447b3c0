/*
 * Assembles the bodies of the two players: a dressed figure with a racket, a wardrobe to choose
 * from, and the four clips that TennisFigure plays by name. A look supplies shape, colours and
 * racket paint, and Make puts everything together in order. The swing and serve clips are keyed
 * here from one ready pose, and their timing matters outside this code, since the match manager
 * releases the opponent's ball by the serve's strike.
 */
#include "sports/tennis/TennisFigures.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/figure/PoseClip.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/render/Renderer.h"
#include "sports/tennis/ModifyOutfit.h"
#include "sports/tennis/TennisFigure.h"

namespace tennis {
namespace {

using B = sv::FigureBone;
using sv::Color;

// Knees bent, the racket held out in front.
sv::FigurePose Ready() {
  return sv::ClipLibrary::Stand().With({{B::UpperArmR, {-35, 0, -20}},
                                        {B::ForearmR, {-45, 0, 0}},
                                        {B::UpperArmL, {-20, 0, 15}},
                                        {B::UpperLegL, {-15, 0, 0}},
                                        {B::LowerLegL, {25, 0, 0}},
                                        {B::UpperLegR, {-15, 0, 0}},
                                        {B::LowerLegR, {25, 0, 0}}});
}

std::shared_ptr<sv::AnimationClip> Swing() {
  const sv::FigurePose ready = Ready();
  const sv::FigurePose back =
      ready.With({{B::Chest, {0, 45, 0}}, {B::UpperArmR, {20, 0, -70}}, {B::ForearmR, {-20, 0, 0}}});
  const sv::FigurePose through =
      ready.With({{B::Chest, {0, -45, 0}}, {B::UpperArmR, {-85, 0, -35}}, {B::ForearmR, {-10, 0, 0}}});
  return sv::PoseClip::Make(TennisFigure::kSwingClip,
                            {{0, ready}, {0.12f, back}, {0.3f, through, sv::Ease::Out}, {0.6f, ready}});
}

// The serve's strike pose falls at 0.28 seconds, the same delay TennisGameManager::OpponentServe
// waits between starting the swing and creating the ball. Move this key and that wait together, or
// the ball will leave before or after the racket comes over.
std::shared_ptr<sv::AnimationClip> Serve() {
  const sv::FigurePose ready = Ready();
  const sv::FigurePose toss = ready.With({{B::UpperArmL, {-160, 0, 10}},
                                          {B::UpperArmR, {-120, 0, -40}},
                                          {B::ForearmR, {-110, 0, 0}}});
  const sv::FigurePose strike = ready.With({{B::Chest, {20, -20, 0}},
                                            {B::UpperArmR, {-175, 0, -10}},
                                            {B::ForearmR, {-5, 0, 0}}});
  const sv::FigurePose down =
      ready.With({{B::Chest, {25, -30, 0}}, {B::UpperArmR, {-40, 0, -10}}});
  return sv::PoseClip::Make(TennisFigure::kServeClip, {{0, ready},
                                                       {0.16f, toss},
                                                       {0.28f, strike, sv::Ease::In},
                                                       {0.42f, down, sv::Ease::Out},
                                                       {0.8f, ready}});
}

sv::GameObject* Named(sv::Figure& figure, std::string_view name) {
  for (sv::Transform* part : figure.gameObject()->GetComponentsInChildren<sv::Transform>(true)) {
    // The first part with this name wins; a figure without one yields null, which callers have to
    // expect.
    if (part->gameObject()->name() == name) return part->gameObject();
  }
  return nullptr;
}

// A copy of a hair shape of the figure in `holder`, same place and size.
void CopyShape(const sv::GameObject& shape, sv::PrimitiveType type, sv::Transform& holder) {
  const sv::Transform& from = *shape.transform();
  // Local position and scale are carried over as they are, so the copy lands on the original only
  // if the holder sits where the shape's own parent does. Rotation is not copied, and the copy
  // starts out white.
  hub::CasualStage::Shape(type, shape.name(), &holder, from.localPosition(), from.localScale(),
                          sv::Color::white());
}

// The two hair styles: short (the figure's own crown) and long (crown and tail together).
std::vector<sv::Ref<sv::GameObject>> HairStyles(sv::Figure& figure) {
  sv::GameObject* crown = Named(figure, sv::Figure::kHair);
  sv::GameObject* tail = Named(figure, sv::Figure::kLongHair);
  // Both shapes are needed for the pair of styles; if either is missing the list stays empty
  // rather than half filled.
  if (!crown || !tail) return {};
  auto& long_ = *sv::GameObject::Create("LongStyle", figure.bone(sv::FigureBone::Head));
  CopyShape(*crown, sv::PrimitiveType::Sphere, *long_.transform());
  CopyShape(*tail, sv::PrimitiveType::Capsule, *long_.transform());
  // The long style has its own copy of the tail, so the original is hidden; left active, it would
  // show along with the short style too.
  tail->SetActive(false);
  // Index 0 is short and index 1 long. The crown was copied into the long style so that either
  // entry can be shown alone.
  return {crown, &long_};
}

// The figure's wardrobe (a cap, glasses, hair styles, skirt) and what dresses it.
void Wardrobe(sv::Figure& figure, sv::GameObject& racket, bool player) {
  auto& outfit = *figure.gameObject()->AddComponent<ModifyOutfit>();
  outfit.character = &figure;
  outfit.player = player;
  for (int i = 0; i < 2; ++i) {
    // Relies on the racket having at least two children, the first two being the parts whose
    // renderers the outfit works on.
    outfit.racket.push_back(racket.transform()->GetChild(i)->gameObject()->GetComponent<sv::Renderer>());
  }
  sv::GameObject& cap = sv::FigureProps::Cap(sv::FigureProps::Paint(sv::Color::white()));
  figure.Attach(cap, *figure.point(sv::FigurePoint::Hat));
  outfit.hats = {&cap};
  sv::Transform& head = *figure.bone(sv::FigureBone::Head);
  auto& glasses = *sv::GameObject::Create("Glasses", &head);
  // One lens on each side of the head's middle, at x -0.024 and 0.024. The 90 degree turn about x
  // makes the thin cylinder's flat face look forward.
  for (float side : {-1.0f, 1.0f}) {
    hub::CasualStage::Shape(sv::PrimitiveType::Cylinder, "Lens", glasses.transform(),
                            {side * 0.024f, 0.078f, 0.066f}, {0.034f, 0.004f, 0.034f},
                            {0.08f, 0.08f, 0.1f}, {90, 0, 0});
  }
  outfit.glasses = &glasses;
  outfit.hair = HairStyles(figure);
  // Stays null for a figure that has no part of that name.
  outfit.skirt = Named(figure, sv::Figure::kSkirt);
}

}  // namespace

TennisFigures::Look TennisFigures::PlayerLook() {
  // The racket's colour stands apart from the kit because Make paints the racket itself, while the
  // kit goes to Dress.
  return {{1.8f, 1, false},
          sv::FigureKit::Colors({0.9f, 0.72f, 0.58f}, {0.25f, 0.15f, 0.08f}, {0.12f, 0.35f, 0.85f},
                                Color::white(), Color::white(), {0.15f, 0.15f, 0.2f}),
          {0.1f, 0.2f, 0.7f}};
}

TennisFigures::Look TennisFigures::OpponentLook() {
  return {{1.75f, 0.95f, true},
          sv::FigureKit::Colors({0.62f, 0.43f, 0.3f}, {0.1f, 0.07f, 0.05f}, {0.9f, 0.15f, 0.12f},
                                {0.95f, 0.95f, 0.95f}, Color::white(), {0.9f, 0.9f, 0.9f}),
          {0.75f, 0.1f, 0.1f}};
}

sv::Figure& TennisFigures::Make(const std::string& name, const Look& look,
                                const sv::Vector3& position, float yaw, bool player,
                                sv::Transform*& racket) {
  sv::Figure& figure = sv::Figure::Create(name, look.shape);
  figure.transform()->SetPosition(position);
  figure.transform()->SetEulerAngles({0, yaw, 0});
  figure.Dress(look.kit);
  sv::GameObject& held = sv::FigureProps::Racket(sv::FigureProps::Paint(look.racket),
                                                 sv::FigureProps::Paint({0.95f, 0.95f, 0.85f}));
  // Held before Wardrobe runs, which takes the racket's renderers from the same object.
  figure.Attach(held, *figure.point(sv::FigurePoint::GripR), {}, {180, 0, 0});
  Wardrobe(figure, held, player);
  racket = held.transform();
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  // TennisFigure picks the clip from the figure's movement, so nothing should start by itself.
  clips.playAutomatically = false;
  // The library clips are registered under TennisFigure's names, because Body and Swing look them
  // up by those.
  clips.AddClip(sv::ClipLibrary::Get(sv::ClipLibrary::kIdle), TennisFigure::kIdleClip);
  clips.AddClip(sv::ClipLibrary::Get(sv::ClipLibrary::kRun), TennisFigure::kRunClip);
  clips.AddClip(Swing());
  clips.AddClip(Serve());
  return figure;
}

}  // namespace tennis
