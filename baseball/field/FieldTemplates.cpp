/*
 * Registers, under fixed names, the functions that fill an empty root object with a figure, an
 * outfit part or the crowd. The four figure kinds carry only scripts, and the jointed body with
 * its clips is a template of its own. The body's attach points are laid out to cancel the outfit
 * placements, so a part hung with its usual placement lands exactly on the figure's point.
 * Changing a placement therefore moves the frame with it, and the two must keep using the same
 * values.
 */
#include "baseball/field/FieldTemplates.h"

#include <string>

#include "baseball/field/Ballpark.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldClips.h"
#include "baseball/field/OutfitPlacement.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerModelInfo.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/field/Runner.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureProps.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace baseball {

namespace {

using sv::Color;
using sv::Quaternion;
using sv::Vector3;

// BodyModel builds the figure at this height and Frame divides by it, so the two must use the same
// value or the parts come out at the wrong size and offset.
constexpr float kH = FieldTemplates::kFigureHeight;

// An attach point on one of the figure's points, laid so that a part hung on it at `place`
// sits on the point itself, turned by `turn`, at world scale.
sv::Transform& Frame(sv::Figure& figure, sv::FigurePoint on, const char* name,
                     const OutfitPlacement& place, const Vector3& turn = {}) {
  sv::GameObject& frame = *sv::GameObject::Create(name, figure.point(on));
  // A part hung here has the local rotation place.euler, so multiplying by its inverse leaves just
  // `turn` as the part's final rotation.
  const Quaternion rotation = Quaternion::Euler(turn) * Quaternion::Inverse(Quaternion::Euler(place.euler));
  frame.transform()->SetLocalRotation(rotation);
  // Steps back by the placement's offset, turned into the frame and divided by the figure's scale.
  // With no rotation and an offset of 0.185 upward, the frame sits at -0.1 in the point's units;
  // the part then adds 0.185 / 1.85 = 0.1 and ends at zero.
  frame.transform()->SetLocalPosition((rotation * place.position) * (-1.0f / kH));
  frame.transform()->SetLocalScale(Vector3::one() / kH);
  return *frame.transform();
}

// The figure has to be built first, because the carrying point and every frame below hang on its
// points.
void BodyModel(sv::GameObject& root) {
  sv::Figure& figure = sv::Figure::Build(root, {kH, 1});
  auto& clips = *root.AddComponent<sv::Animation>();
  // Keeps the figure still until a script asks for a clip.
  clips.playAutomatically = false;
  FieldClips::AddTo(clips);
  auto& model = *root.AddComponent<PlayerModelInfo>();
  model.Animator = &clips;
  model.MeshesForUniform = &figure;
  model.BallCarryingPoint = &PlayerModelInfo::AddBallCarryingPoint(figure);
  model.HatAttachPoint = &Frame(figure, sv::FigurePoint::Hat, "HatAttachPoint", OutfitPlacement::Hat());
  model.LeftWrist = &Frame(figure, sv::FigurePoint::GripL, "LeftWrist", OutfitPlacement::GloveLeft());
  model.RightWrist = &Frame(figure, sv::FigurePoint::GripR, "RightWrist", OutfitPlacement::GloveRight());
  model.BigNum = &Frame(figure, sv::FigurePoint::Back, "BigNum", OutfitPlacement::BigNum());
  // The chest number gets a half turn about the vertical within its point, which the back number
  // does without.
  model.SmallNum = &Frame(figure, sv::FigurePoint::Chest, "SmallNum", OutfitPlacement::SmallNum(),
                          {0, 180, 0});
  // The shadow is a cylinder squashed almost flat and hung on the root, not on a joint, so it does
  // not swing with the limbs. Its material is made anew here, so changing its colour leaves other
  // models alone.
  sv::GameObject& shadow = *sv::Primitives::Create(sv::PrimitiveType::Cylinder, "Shadow", root.transform());
  shadow.transform()->SetLocalScale({0.7f, 0.002f, 0.7f});
  auto material = std::make_shared<sv::Material>("Transparent/Diffuse");
  material->color = {0, 0, 0, 0.35f};
  shadow.GetComponent<sv::Renderer>()->SetSharedMaterial(material);
  model.shadow = &shadow;
}

// A part made of primitives under the template's root, optionally placed inside it.
void Part(sv::GameObject& root, sv::GameObject& part, const OutfitPlacement* inside = nullptr) {
  // Parented without keeping the world pose, so the part's local pose counts from the root. With
  // no placement given, that pose stays as the part was made.
  part.transform()->SetParent(root.transform(), false);
  if (!inside) return;
  part.transform()->SetLocalPosition(inside->position);
  part.transform()->SetLocalEulerAngles(inside->euler);
}

// The kit's material replaces it as soon as the part is made.
sv::MaterialPtr Plain() { return sv::FigureProps::Paint({0.9f, 0.9f, 0.9f}); }

// Spectators on the outfield stands, two rows in many colours.
void Crowd(sv::GameObject& root) {
  const Color shirts[] = {{0.8f, 0.2f, 0.2f}, {0.2f, 0.35f, 0.75f}, {0.95f, 0.85f, 0.3f},
                          {0.9f, 0.9f, 0.88f}, {0.2f, 0.55f, 0.3f}, {0.25f, 0.25f, 0.28f}};
  int n = 0;
  for (int row = 0; row < 2; ++row) {
    // Angles run 1, 2.5 and so on up to 89.5, which makes 60 fans a row and 120 in all. The count
    // n runs on through both rows.
    for (float angle = 1; angle < 90; angle += 1.5f, ++n) {
      // The first row stands 5 units beyond the wall at that angle and the second 8, so the stands
      // follow the wall's curve.
      const float distance = Ballpark::WallDistance(angle) + 5 + row * 3.0f;
      const float a = angle * sv::Mathf::Deg2Rad;
      sv::GameObject& fan = *sv::Primitives::Create(sv::PrimitiveType::Capsule, "Fan", root.transform());
      fan.transform()->SetPosition({std::cos(a) * distance, 9.6f + row * 0.4f, std::sin(a) * distance});
      fan.transform()->SetLocalScale({0.6f, 0.5f, 0.6f});
      // As 7 leaves 1 when divided by 6, the colour moves on by one with each fan. The second row
      // starts at n = 60, where (420 + 1) % 6 = 1, so it is one colour ahead of the fan in front.
      fan.GetComponent<sv::Renderer>()->material()->color = shirts[(n * 7 + row) % 6];
    }
  }
}

}  // namespace

void FieldTemplates::Register() {
  // The body model's name speaks for the whole set, so it must stay among the names registered
  // below.
  if (sv::Templates::Has(kPlayerModelInfo)) return;
  sv::Templates::Register(kPlayerModelInfo, &BodyModel);
  sv::Templates::Register(kPitcher, [](sv::GameObject& root) {
    root.AddComponent<PlayerOutfit>();
    root.AddComponent<Pitcher>();
  });
  sv::Templates::Register(kBatter, [](sv::GameObject& root) {
    root.AddComponent<PlayerOutfit>();
    root.AddComponent<Batter>();
  });
  sv::Templates::Register(kRunner, [](sv::GameObject& root) {
    root.AddComponent<PlayerOutfit>();
    root.AddComponent<Runner>();
  });
  sv::Templates::Register(kDefendingPlayer, [](sv::GameObject& root) {
    root.AddComponent<PlayerOutfit>();
    root.AddComponent<Player>();
  });
  sv::Templates::Register(kCap, [](sv::GameObject& root) { Part(root, sv::FigureProps::Cap(Plain())); });
  sv::Templates::Register(kHelmet, [](sv::GameObject& root) { Part(root, sv::FigureProps::Helmet(Plain())); });
  // The mask hangs on the hat's point with no offset of its own, so it carries the cap's.
  sv::Templates::Register(kCatcherHat, [](sv::GameObject& root) {
    // HatAttachPoint cancels the cap's placement, so storing that same placement inside the
    // template brings the mask back onto the figure's hat point.
    const OutfitPlacement hat = OutfitPlacement::Hat();
    Part(root, sv::FigureProps::CatcherMask(sv::FigureProps::Paint({0.15f, 0.15f, 0.17f})), &hat);
  });
  sv::Templates::Register(kGlove, [](sv::GameObject& root) {
    Part(root, sv::FigureProps::Glove(sv::FigureProps::Paint({0.5f, 0.28f, 0.12f})));
  });
  // Neither number has an offset inside its template, unlike the mask, so its position comes from
  // where it is hung.
  sv::Templates::Register(kBigNum, [](sv::GameObject& root) {
    Part(root, sv::FigureProps::Number(7, {0.1f, 0.1f, 0.1f}, 0.3f));
  });
  sv::Templates::Register(kSmallNum, [](sv::GameObject& root) {
    Part(root, sv::FigureProps::Number(7, {0.1f, 0.1f, 0.1f}, 0.14f));
  });
  sv::Templates::Register(kCrowd, &Crowd);
}

}  // namespace baseball
