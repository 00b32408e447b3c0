/*
 * Builds wearable and held props out of scaled primitives. Each builder makes an empty holder,
 * hangs shapes on it at local offsets through one shared helper, and returns the holder by
 * reference. Nothing here keeps track of what was built, so placing a prop and removing it again
 * is up to the caller.
 */
#include "platform/figure/FigureProps.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace sv {
namespace {

GameObject& Holder(const char* name) { return *GameObject::Create(name); }

// The size goes on the shape and not on the holder, so that anything else hung from the holder is
// not stretched. It is measured in the shape's own axes, before the turn. The shapes of one prop
// share a name, such as Cap_part, so a name does not tell them apart.
void Shape(GameObject& holder, PrimitiveType type, const MaterialPtr& material, const Vector3& at,
           const Vector3& size, const Vector3& euler = {}) {
  GameObject& shape = *Primitives::Create(type, holder.name() + "_part", holder.transform());
  shape.transform()->SetLocalPosition(at);
  shape.transform()->SetLocalEulerAngles(euler);
  shape.transform()->SetLocalScale(size);
  shape.GetComponent<Renderer>()->SetSharedMaterial(material);
}

}  // namespace

MaterialPtr FigureProps::Paint(const Color& color) {
  auto material = std::make_shared<Material>();
  material->color = color;
  return material;
}

GameObject& FigureProps::Cap(MaterialPtr material) {
  GameObject& cap = Holder("Cap");
  Shape(cap, PrimitiveType::Sphere, material, {0, -0.02f, -0.005f}, {0.23f, 0.14f, 0.25f});
  Shape(cap, PrimitiveType::Cylinder, material, {0, -0.045f, 0.12f}, {0.18f, 0.006f, 0.13f});
  return cap;
}

GameObject& FigureProps::Helmet(MaterialPtr material) {
  GameObject& helmet = Holder("Helmet");
  Shape(helmet, PrimitiveType::Sphere, material, {0, -0.035f, -0.01f}, {0.25f, 0.2f, 0.27f});
  Shape(helmet, PrimitiveType::Cylinder, material, {0, -0.06f, 0.12f}, {0.19f, 0.006f, 0.1f});
  // Sits at +x only, so the helmet is not symmetric: the sign of x picks the covered side.
  Shape(helmet, PrimitiveType::Sphere, material, {0.11f, -0.1f, 0}, {0.05f, 0.09f, 0.08f});
  return helmet;
}

GameObject& FigureProps::CatcherMask(MaterialPtr material) {
  GameObject& mask = Holder("CatcherMask");
  for (float y : {-0.08f, -0.13f, -0.18f}) {
    // Turned 90 degrees about z, the cylinder's long y axis lies along x and makes a crossbar. The
    // uprights below stay unturned and centre on the middle bar, y -0.13.
    Shape(mask, PrimitiveType::Cylinder, material, {0, y, 0.095f}, {0.012f, 0.06f, 0.012f},
          {0, 0, 90});
  }
  for (float x : {-0.055f, 0.0f, 0.055f}) {
    Shape(mask, PrimitiveType::Cylinder, material, {x, -0.13f, 0.1f}, {0.012f, 0.06f, 0.012f});
  }
  Shape(mask, PrimitiveType::Sphere, material, {0, -0.02f, -0.01f}, {0.235f, 0.14f, 0.25f});
  return mask;
}

GameObject& FigureProps::Glove(MaterialPtr material) {
  GameObject& glove = Holder("Glove");
  Shape(glove, PrimitiveType::Sphere, material, {0, -0.05f, 0.01f}, {0.09f, 0.2f, 0.15f});
  Shape(glove, PrimitiveType::Capsule, material, {0, -0.03f, 0.075f}, {0.04f, 0.05f, 0.04f},
        {-30, 0, 0});
  return glove;
}

GameObject& FigureProps::Bat(MaterialPtr material) {
  GameObject& bat = Holder("Bat");
  Shape(bat, PrimitiveType::Cylinder, material, {0, 0.2f, 0}, {0.035f, 0.24f, 0.035f});
  Shape(bat, PrimitiveType::Capsule, material, {0, 0.62f, 0}, {0.07f, 0.26f, 0.07f});
  Shape(bat, PrimitiveType::Cylinder, material, {0, -0.04f, 0}, {0.05f, 0.01f, 0.05f});
  return bat;
}

GameObject& FigureProps::Racket(MaterialPtr frame, MaterialPtr strings) {
  GameObject& racket = Holder("Racket");
  Shape(racket, PrimitiveType::Cylinder, frame, {0, 0.12f, 0}, {0.035f, 0.14f, 0.035f});
  Shape(racket, PrimitiveType::Sphere, frame, {0, 0.45f, 0}, {0.27f, 0.33f, 0.025f});
  // Smaller than the frame across the face (0.23 by 0.29 against 0.27 by 0.33) but thicker (0.032
  // against 0.025), so the strings show on both sides and the frame remains as a rim.
  Shape(racket, PrimitiveType::Sphere, strings, {0, 0.45f, 0}, {0.23f, 0.29f, 0.032f});
  return racket;
}

GameObject& FigureProps::Bow(MaterialPtr material) {
  GameObject& bow = Holder("Bow");
  Shape(bow, PrimitiveType::Capsule, material, {0, 0, 0}, {0.035f, 0.12f, 0.045f});
  for (float side : {-1.0f, 1.0f}) {
    // The sign flips offset and tilt together, which makes the limbs mirror images: one at y 0.33
    // turned -20 degrees, the other at y -0.33 turned 20.
    Shape(bow, PrimitiveType::Capsule, material, {0, side * 0.33f, -0.06f}, {0.025f, 0.24f, 0.025f},
          {side * -20, 0, 0});
  }
  Shape(bow, PrimitiveType::Cylinder, Paint({0.92f, 0.92f, 0.88f}), {0, 0, -0.15f},
        {0.006f, 0.52f, 0.006f});
  return bow;
}

GameObject& FigureProps::Ball(MaterialPtr material, float diameter) {
  GameObject& ball = Holder("Ball");
  Shape(ball, PrimitiveType::Sphere, material, {}, Vector3::one() * diameter);
  return ball;
}

GameObject& FigureProps::Number(int number, const Color& ink, float width) {
  GameObject& holder = Holder("Number");
  // The picture is made with a colour of zero alpha, which needs a transparent shader to stay
  // unseen around the digits.
  auto material = std::make_shared<Material>("Transparent/Diffuse");
  material->mainTexture =
      GeneratedTextures::Disc(std::to_string(number), Color32(0, 0, 0, 0), Color32(ink));
  Shape(holder, PrimitiveType::Quad, material, {}, Vector3::one() * width);
  return holder;
}

}  // namespace sv
