/*
 * Exercises scene components whose effect shows in a renderer, a particle system, a trail or a
 * camera projection. Each test builds a small scene in a TestApp, steps it and reads the state
 * back from the platform components, so no picture is needed. Screen size, time scale and pointer
 * input are set by the tests where the component depends on them. GlobalDefine keeps its answers
 * between queries, so the trail test resets it around its use.
 */
#include <gtest/gtest.h>

#include "hub/scene/AutoDestructPart.h"
#include "hub/scene/BaseBallRing.h"
#include "hub/scene/GlobalDefine.h"
#include "hub/scene/Movement.h"
#include "hub/scene/MySky.h"
#include "hub/scene/TrailRenderEnabler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

namespace hub {
namespace {

using sv::GameObject;
using sv::Vector3;

TEST(BaseBallRing, GreenAndHiddenOnlyWithinItsGoodSizes) {
  struct Case {
    float size;
    bool good;
  };
  // Both ends of the good range count as good: 8 and 13 pass, while 7.9 and 13.1 fail.
  const Case cases[] = {{7.9f, false}, {8, true}, {10, true}, {13, true}, {13.1f, false}};
  sv::Ref<GameObject> ring, mesh;
  sv::test::TestApp t;
  t.LoadScene("ring", [&](sv::Scene&) {
    mesh = sv::Primitives::Create(sv::PrimitiveType::Sphere, "SmallMesh");
    ring = sv::Primitives::Create(sv::PrimitiveType::Cylinder, "Ring");
    ring->AddComponent<BaseBallRing>()->SmallMesh = mesh;
  });
  for (const Case& c : cases) {
    // The ring's own scale is its size. One frame must pass before the component's answer shows in
    // the colour and the renderer.
    ring->transform()->SetLocalScale(Vector3(c.size, 1, c.size));
    t.Step();
    const sv::Color colour = mesh->GetComponent<sv::Renderer>()->material()->GetColor("_Color");
    EXPECT_EQ(colour, c.good ? sv::Color::green() : sv::Color::red()) << c.size;
    // The ring is drawn while its size is wrong and hidden once it is right; the coloured mesh is
    // a separate object.
    EXPECT_EQ(ring->GetComponent<sv::Renderer>()->enabled(), !c.good) << c.size;
  }
}

TEST(MySky, ScrollsOnRealTimeAndWrapsPastOne) {
  sv::Ref<GameObject> sky;
  sv::test::TestApp t;
  t.LoadScene("sky", [&](sv::Scene&) {
    sky = sv::Primitives::Create(sv::PrimitiveType::Quad, "Sky");
    auto* scroll = sky->AddComponent<MySky>();
    scroll->uvDirection = UVDirection::XY;
    scroll->xSpeed = 0.5f;
    scroll->ySpeed = -0.5f;
  });
  // Stopping game time shows that the scroll runs on real time: 0.5 per second for one second
  // still moves the offset by 0.5.
  sv::Time::SetTimeScale(0);
  t.StepSeconds(1);
  const sv::Vector2 offset = sky->GetComponent<sv::Renderer>()->sharedMaterial()->mainTextureOffset;
  EXPECT_NEAR(offset.x, 0.5f, 0.02f);
  EXPECT_NEAR(offset.y, -0.5f, 0.02f);
  t.StepSeconds(1.5f);  // 1.25 and -1.25 wrap back by one unit
  // The offset was copied earlier, so it has to be read again. After 2.5 s the raw values are 1.25
  // and -1.25, and wrapping by one unit keeps their signs, giving 0.25 and -0.25.
  const sv::Vector2 wrapped = sky->GetComponent<sv::Renderer>()->sharedMaterial()->mainTextureOffset;
  EXPECT_NEAR(wrapped.x, 0.25f, 0.02f);
  EXPECT_NEAR(wrapped.y, -0.25f, 0.02f);
}

TEST(MySky, OneDirectionLeavesTheOtherAlone) {
  sv::Ref<GameObject> sky;
  sv::test::TestApp t;
  t.LoadScene("sky", [&](sv::Scene&) {
    sky = sv::Primitives::Create(sv::PrimitiveType::Quad, "Sky");
    auto* scroll = sky->AddComponent<MySky>();
    // xSpeed is deliberately not zero below, so an x offset of exactly 0 shows that the direction,
    // not the speed, holds it still.
    scroll->uvDirection = UVDirection::Y;
    scroll->xSpeed = 1;
    scroll->ySpeed = 0.2f;
  });
  t.StepSeconds(1);
  const sv::Vector2 offset = sky->GetComponent<sv::Renderer>()->sharedMaterial()->mainTextureOffset;
  EXPECT_EQ(offset.x, 0);
  EXPECT_NEAR(offset.y, 0.2f, 0.01f);
}

TEST(AutoDestructPart, GoesSoonAfterItsParticlesDie) {
  // The two modes end differently: one destroys the object, the other switches it off and leaves
  // it for reuse.
  for (bool onlyDeactivate : {false, true}) {
    sv::Ref<GameObject> effect;
    sv::test::TestApp t;
    t.LoadScene("fx", [&](sv::Scene&) {
      effect = GameObject::Create("Burst");
      auto* particles = effect->AddComponent<sv::ParticleSystem>();
      particles->duration = 0.2f;
      particles->startLifetime = 1;
      effect->AddComponent<AutoDestructPart>()->OnlyDeactivate = onlyDeactivate;
    });
    // With a duration of 0.2 s and a lifetime of 1 s, particles are still alive at 1 s, so the
    // effect must not have gone yet.
    t.StepSeconds(1);
    ASSERT_TRUE(effect && effect->activeSelf()) << onlyDeactivate;
    ASSERT_TRUE(t.StepUntil([&] { return !effect->GetComponent<sv::ParticleSystem>()->IsAlive(); }));
    // The component looks at its particles at intervals, so it may notice their end up to one
    // interval late. The extra 0.05 s covers the frame in which it acts.
    t.StepSeconds(AutoDestructPart::kCheckEvery + 0.05f);
    if (onlyDeactivate) {
      ASSERT_TRUE(effect);
      EXPECT_FALSE(effect->activeSelf());
      effect->SetActive(true);  // a pool plays it again: it checks again
      t.StepSeconds(2.5f);
      EXPECT_FALSE(effect->activeSelf());
    } else {
      EXPECT_FALSE(effect);
    }
  }
}

TEST(TrailRenderEnabler, DropsTheTrailOnASmallPhone) {
  for (int width : {480, 540}) {
    sv::Ref<GameObject> ball;
    sv::test::TestApp t;
    sv::Screen::SetSize(width, 800);
    // The reset must follow the new screen size and come before the scene loads, or the trail
    // would be judged by an answer kept from an earlier width.
    GlobalDefine::Reset();
    t.LoadScene("trail", [&](sv::Scene&) {
      ball = GameObject::Create("Ball");
      ball->AddComponent<sv::TrailRenderer>();
      ball->AddComponent<TrailRenderEnabler>();
    });
    // 480 is below the small phone limit of 500 and loses its trail; 540 keeps it.
    EXPECT_EQ(ball->GetComponent<sv::TrailRenderer>()->enabled(), width >= 500) << width;
    GlobalDefine::Reset();
  }
}

TEST(Movement, FollowsThePointerAtItsDepthAndFlashesItsIcon) {
  sv::Ref<GameObject> follower, icon;
  sv::Ref<sv::Camera> camera;
  sv::test::TestApp t;
  t.LoadScene("follow", [&](sv::Scene&) {
    auto* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<sv::Camera>();
    icon = GameObject::Create("Icon");
    follower = GameObject::Create("Finger");
    // The depth of 10 is what the follower must keep while the pointer moves it across the screen.
    follower->transform()->SetPosition(Vector3(0, 0, 10));
    follower->AddComponent<Movement>()->Icon = icon;
    // The icon starts hidden, so finding it active after the press proves that the press showed
    // it.
    icon->SetActive(false);
  });
  t.Step();
  t.Press({400, 700});
  EXPECT_TRUE(icon->activeSelf());
  // Projecting the follower back to the screen must give the pressed point again, with z as its
  // unchanged distance from the camera.
  const Vector3 seen = camera->WorldToScreenPoint(follower->transform()->position());
  EXPECT_NEAR(seen.x, 400, 0.5f);
  EXPECT_NEAR(seen.y, 700, 0.5f);
  EXPECT_NEAR(seen.z, 10, 1e-3f);
  t.StepSeconds(Movement::kIconTime + 0.05f);
  EXPECT_FALSE(icon->activeSelf());
  t.Release({400, 700});
}

}  // namespace
}  // namespace hub
