/*
 * Checks the parts a scene is drawn from (materials, meshes, renderers, particles, trails, lines,
 * text, fog and generated textures) by their state, without comparing drawn images. Tests that
 * need a scene build their objects in TestApp's LoadScene callback, then change them and either
 * read the result at once or call Step to let time pass. Refused input is expected to leave the
 * object as it was, so such tests look for both the log line and the unchanged value. Meshes and
 * materials are held by shared pointers, and several tests turn on whether an edit reaches a
 * shared one or a copy.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "tests/support/TestApp.h"

namespace sv {
namespace {

// A shared material is one object seen by each renderer that holds it, while material() gives a
// renderer a copy of its own on first use. Edits through that copy must not reach the others.
TEST(Material, SharedChangesReachEveryHolderAndOwnCopiesStayHome) {
  test::TestApp t;
  auto shared = std::make_shared<Material>();
  shared->name = "Ball";
  Renderer *a = nullptr, *b = nullptr;
  t.LoadScene("materials", [&](Scene&) {
    a = Primitives::Create(PrimitiveType::Sphere)->GetComponent<Renderer>();
    b = Primitives::Create(PrimitiveType::Sphere)->GetComponent<Renderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
  });
  shared->color = Color::red();
  EXPECT_EQ(b->sharedMaterial()->color, Color::red());
  MaterialPtr own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name, "Ball (Instance)");
  EXPECT_EQ(a->material(), own);  // made once
  own->SetColor("_Color", Color::blue());
  own->SetFloat("_LerpMul", 0.25f);
  EXPECT_EQ(shared->color, Color::red());
  // After the copy is made, sharedMaterial() returns it too, so both getters now agree for this
  // renderer. The blue set under "_Color" contrasts with the shared color, which stayed red.
  EXPECT_EQ(a->sharedMaterial()->GetColor("_Color"), Color::blue());
  EXPECT_FLOAT_EQ(own->GetFloat("_LerpMul"), 0.25f);
  EXPECT_FLOAT_EQ(own->GetFloat("_Missing"), 0.0f);
  EXPECT_FALSE(own->HasProperty("_Missing"));
  // A material set as the renderer's own is used as it is.
  a->SetMaterial(shared);
  // No copy is made this time, so edits through a's material would again reach b, which still
  // holds the same object.
  EXPECT_EQ(a->material(), shared);
}

// Blending and lighting are decided separately, which is why the table has a material that is both
// see-through and lit, and see-through ones that are not.
TEST(Material, ShaderNameDecidesBlendingAndLighting) {
  const struct {
    const char* shader;
    BlendMode blend;
    bool lit;
  } cases[] = {{"Standard", BlendMode::Opaque, true},
               {"Diffuse", BlendMode::Opaque, true},
               {"Transparent/Diffuse", BlendMode::Transparent, true},
               {"Unlit/Transparent", BlendMode::Transparent, false},
               {"Particles/Additive", BlendMode::Additive, false},
               {"Sprites/Default", BlendMode::Transparent, false}};
  for (const auto& c : cases) {
    Material m(c.shader);
    EXPECT_EQ(m.blendMode(), c.blend) << c.shader;
    EXPECT_EQ(m.lit(), c.lit) << c.shader;
  }
}

TEST(Mesh, RunTimeMeshesCheckTheirIndicesAndRecomputeNormals) {
  test::TestApp t;
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  mesh.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  mesh.RecalculateNormals();
  // For the first triangle the edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, -1),
  // and the second lies in the same plane and turns the same way.
  for (const Vector3& n : mesh.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));  // clockwise: faces -z
  EXPECT_EQ(mesh.bounds().center, Vector3(0.5f, 0.5f, 0));
  // Taken after the valid edits, so that the comparison below shows a refused edit does not count
  // as a change.
  const uint64_t before = mesh.version();
  // The count of three is fine, but index 7 is outside 0..3, so the whole call is refused and the
  // six earlier indices stay.
  mesh.SetTriangles({0, 1, 7});
  mesh.SetUV({{0, 0}});
  EXPECT_TRUE(Debug::Contains("Mesh.SetTriangles: 3 indices do not make triangles of 4 vertices"));
  EXPECT_TRUE(Debug::Contains("Mesh: 1 UVs for 4 vertices; ignored"));
  EXPECT_EQ(mesh.GetTriangles().size(), 6u);
  EXPECT_EQ(mesh.version(), before);
  // Fewer vertices drop the triangles that no longer fit.
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}});
  // Both triangles use index 2, and with two vertices only 0 and 1 remain valid, so none is left.
  EXPECT_TRUE(mesh.GetTriangles().empty());
}

// Fixes the sizes that scenes scale from, such as a cylinder two units tall and a plane ten units
// wide, and checks that no face is wound inside out.
TEST(Mesh, PrimitivesHaveTheirSizesAndOutwardFaces) {
  const struct {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
               {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
               {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
  for (const auto& c : cases) {
    MeshPtr mesh = Mesh::Primitive(c.type);
    EXPECT_EQ(mesh->bounds().size(), c.size) << mesh->name;
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto triangles = mesh->triangles();
    ASSERT_FALSE(triangles.empty());
    for (size_t i = 0; i < triangles.size(); i += 3) {
      // The cross product of two edges points to the side the winding faces. A positive dot
      // product with the stored normal of the first corner means that winding and normals agree.
      const Vector3 face = Vector3::Cross(v[triangles[i + 1]] - v[triangles[i]],
                                          v[triangles[i + 2]] - v[triangles[i]]);
      // The length of the cross product is twice the area, so this skips triangles below about
      // 5e-7 square units, whose direction is mostly rounding error.
      if (face.sqrMagnitude() < 1e-12f) continue;  // the poles' slivers
      EXPECT_GT(Vector3::Dot(face, n[triangles[i]]), 0) << mesh->name << " triangle " << i / 3;
    }
  }
}

TEST(Mesh, RoundPrimitivesCarryCoarserStandInsThatCopiesDrop) {
  MeshPtr sphere = Mesh::Primitive(PrimitiveType::Sphere);
  const size_t levels = sphere->details().size();
  ASSERT_EQ(levels, 4u);
  for (size_t i = 0; i < levels; ++i) {
    // The list runs from coarsest to finest, so each level is compared with the next one, and the
    // last, index 3, with the full sphere.
    const Mesh& finer = i + 1 < levels ? *sphere->details()[i + 1].mesh : *sphere;
    EXPECT_LT(sphere->details()[i].mesh->vertexCount(), finer.vertexCount()) << i;
  }
  EXPECT_EQ(sphere->details()[0].mesh->bounds().size(), sphere->bounds().size());
  EXPECT_TRUE(sphere->Clone()->details().empty());  // an edited copy must draw as edited
  EXPECT_TRUE(Mesh::Primitive(PrimitiveType::Cube)->details().empty());
}

TEST(Renderer, BoundsFollowTheTransform) {
  test::TestApp t;
  GameObject* cube = nullptr;
  t.LoadScene("bounds", [&](Scene&) { cube = Primitives::Create(PrimitiveType::Cube, "Pin"); });
  cube->transform()->SetPosition({1, 2, 3});
  cube->transform()->SetLocalScale({2, 4, 1});
  // Read straight after the move, with no Step between, so the box has to follow the transform at
  // once. The top corner is the centre plus half the scale: (1 + 1, 2 + 2, 3 + 0.5).
  const Bounds b = cube->GetComponent<Renderer>()->bounds();
  EXPECT_EQ(b.center, Vector3(1, 2, 3));
  EXPECT_EQ(b.max(), Vector3(2, 4, 3.5f));
  EXPECT_EQ(cube->name(), "Pin");
}

TEST(SkinnedMesh, BlendShapeWeightsMorphTheMesh) {
  test::TestApp t;
  SkinnedMeshRenderer* skin = nullptr;
  t.LoadScene("pump", [&](Scene&) {
    // The blend shape is added to a clone, so the sphere it was taken from is not given one.
    auto ball = Mesh::Primitive(PrimitiveType::Sphere)->Clone();
    ball->AddScaleBlendShape("Deflate", {0.5f, 0.5f, 0.5f});
    skin = GameObject::Create("Ball")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(ball);
  });
  EXPECT_EQ(skin->drawnMesh()->bounds().size(), Vector3(1, 1, 1));
  // Weights are percentages: 100 applies the whole shape, which scales the ball to half its size.
  skin->SetBlendShapeWeight(0, 100);
  EXPECT_EQ(skin->drawnMesh()->bounds().size(), Vector3(0.5f, 0.5f, 0.5f));
  skin->SetBlendShapeWeight(0, -20);  // below 0 the shape runs the other way
  // The scale is 1 + (0.5 - 1) * weight / 100, so a weight of -20 gives 1 + 0.1 = 1.1.
  EXPECT_EQ(skin->drawnMesh()->bounds().size(), Vector3(1.1f, 1.1f, 1.1f));
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), -20);
  // The ball has just one blend shape, index 0. Setting index 3 only logs, and reading it back
  // gives 0.
  skin->SetBlendShapeWeight(3, 50);
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(3), 0);
  EXPECT_TRUE(Debug::Contains("SkinnedMeshRenderer.SetBlendShapeWeight: no blend shape 3"));
}

TEST(Particles, BurstPlaysOutAndIsAliveUntilTheLastParticleGoes) {
  test::TestApp t;
  ParticleSystem *parent = nullptr, *child = nullptr;
  t.LoadScene("confetti", [&](Scene&) {
    GameObject* effect = GameObject::Create("particlework");
    // Switched off while it is being set up, because the system starts playing on activation and
    // would otherwise begin before its burst and lifetime are set.
    effect->SetActive(false);
    parent = effect->AddComponent<ParticleSystem>();
    parent->burstCount = 12;
    parent->duration = 0.1f;
    parent->startLifetime = 0.5f;
    child = GameObject::Create("sparks", effect->transform())->AddComponent<ParticleSystem>();
    child->startLifetime = 1.5f;
    // Keeps the child quiet when the parent's object is activated, so that only the later Play on
    // the parent can start it.
    child->playOnAwake = false;
  });
  EXPECT_FALSE(parent->IsAlive());
  parent->gameObject()->SetActive(true);  // plays on activation
  t.Step();
  EXPECT_EQ(parent->particleCount(), 12);
  EXPECT_FALSE(child->isPlaying());
  parent->Play();  // already playing: the parent keeps on, the child starts
  t.Step();
  EXPECT_TRUE(child->isPlaying());
  // Long enough for the parent's particles, which live 0.5 seconds, but not for the child's, which
  // live 1.5. IsAlive(false) asks about this system alone, IsAlive() about its children as well.
  t.StepSeconds(0.6f);
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());  // the child's particles live on
  // Brings the time since the child started to about 1.6 seconds, just past its particles'
  // lifetime.
  t.StepSeconds(1.0f);
  EXPECT_FALSE(parent->IsAlive());
  // A stopped system lets its particles finish; clearing takes them at once.
  parent->Play();
  t.Step();
  parent->Stop();
  EXPECT_TRUE(parent->IsAlive(false));
  parent->Clear();
  EXPECT_FALSE(parent->IsAlive(false));
  parent->startColor = Color::yellow();
  // Emit adds particles directly even though the system was stopped and cleared, and they take the
  // start colour in force at that moment.
  parent->Emit(3);
  EXPECT_EQ(parent->particles().back().color, Color::yellow());
}

TEST(Trail, PointsFollowTheObjectAndAgeAway) {
  test::TestApp t;
  TrailRenderer* trail = nullptr;
  t.LoadScene("trail", [&](Scene&) {
    trail = GameObject::Create("Ball")->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
  });
  for (int i = 1; i <= 5; ++i) {
    trail->transform()->SetPosition({i * 0.06f, 0, 0});  // below the minimum step every other frame
    t.Step();
  }
  // The object moves 0.06 a frame and points are kept at 0.06, 0.18 and 0.30; the places between
  // are too close to the last kept point. Five frames therefore leave three points.
  EXPECT_EQ(trail->positionCount(), 3);
  EXPECT_EQ(trail->GetPosition(1), Vector3(0.18f, 0, 0));
  // Longer than the trail's time of 0.5 seconds, so the points laid while moving have expired.
  t.StepSeconds(0.6f);
  // The old points are gone; a resting object keeps only the point where it rests.
  ASSERT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0.3f, 0, 0));
  trail->transform()->SetPosition({5, 0, 0});
  t.Step();
  trail->SetEnabled(false);
  // Turning the trail off and on drops its points, including the one just laid at x 5.
  trail->SetEnabled(true);  // on again: no line back to the old path
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST(Line, PointsInLocalSpaceFollowTheObject) {
  test::TestApp t;
  LineRenderer* line = nullptr;
  t.LoadScene("aim", [&](Scene&) { line = GameObject::Create("Aim")->AddComponent<LineRenderer>(); });
  // Makes room for indices 0 and 1. Only point 1 is set below, so point 0 keeps its starting value
  // at the origin.
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 0, 2});
  line->SetPosition(2, {9, 9, 9});
  EXPECT_TRUE(Debug::Contains("LineRenderer.SetPosition: index 2 of 2 points"));
  // Switching the space does not convert the points: the same numbers are now read relative to the
  // object.
  line->useWorldSpace = false;
  line->transform()->SetPosition({1, 0, 0});
  // Points (0, 0, 0) and (0, 0, 2) moved by the object's (1, 0, 0) give exactly these corners, so
  // the line's width adds nothing to the box.
  EXPECT_EQ(line->bounds().max(), Vector3(1, 0, 2));
  EXPECT_EQ(line->bounds().min(), Vector3(1, 0, 0));
}

TEST(TextMesh, SizeFollowsTheFontSizeAndTheDumpReadsTheText) {
  test::TestApp t;
  TextMesh* text = nullptr;
  t.LoadScene("label", [&](Scene&) {
    text = GameObject::Create("Score")->AddComponent<TextMesh>();
    text->text = "120m";
  });
  const Vector2 small = text->size();
  EXPECT_NEAR(small.y, 1.0f, 1e-4f);  // font size 0 reads as 10: one unit a line
  text->fontSize = 20;
  EXPECT_NEAR(text->size().y, 2.0f, 1e-4f);
  // Twice the font size doubles the width along with the height, so the text keeps its
  // proportions.
  EXPECT_NEAR(text->size().x, small.x * 2, 1e-3f);
  EXPECT_NE(SceneTools::Dump().dump().find("120m"), std::string::npos);
}

TEST(RenderSettings, EachSceneStartsFromTheDefaults) {
  test::TestApp t;
  t.LoadScene("foggy", [&](Scene&) {
    // Inside the callback, Active() already refers to the scene being loaded, so the fog is still
    // on once the load has finished.
    RenderSettings::Active().fog = true;
    RenderSettings::Active().fogColor = Color::red();
    GameObject::Create("Cube")->AddComponent<MeshRenderer>();
  });
  EXPECT_TRUE(RenderSettings::Active().fog);
  t.LoadScene("clear", [&](Scene&) {});
  // The second load sets nothing, so fog being off shows that settings do not carry over from the
  // scene before.
  EXPECT_FALSE(RenderSettings::Active().fog);
  EXPECT_FLOAT_EQ(RenderSettings().Visibility(50), 1.0f);
  RenderSettings linear;
  linear.fog = true;
  linear.fogMode = FogMode::Linear;
  linear.fogStartDistance = 10;
  linear.fogEndDistance = 20;
  EXPECT_FLOAT_EQ(linear.Visibility(5), 1.0f);
  // Linear fog fades evenly between the two distances: (20 - 15) / (20 - 10) = 0.5. Nearer than 10
  // stays at 1 and beyond 20 stays at 0.
  EXPECT_FLOAT_EQ(linear.Visibility(15), 0.5f);
  EXPECT_FLOAT_EQ(linear.Visibility(25), 0.0f);
}

TEST(GeneratedTextures, DiscCarriesItsLabelOnAClearGround) {
  auto disc = GeneratedTextures::Disc("7", {200, 30, 30, 255}, {255, 255, 255, 255}, 64);
  EXPECT_EQ(disc->GetPixel(0, 0).a, 0);    // outside the disc
  // Left of the middle by 22 pixels on a 64-pixel texture: still inside the disc, but clear of the
  // label at its centre.
  EXPECT_EQ(disc->GetPixel(10, 32), Color32(200, 30, 30, 255));
  int ink = 0;
  // Each comparison adds 0 or 1. The disc's own colour, with red 200, does not count, and neither
  // do edge pixels that blend it with the white label, so this is a low count of the ink.
  for (const Color32& p : disc->pixels()) ink += p.r == 255 && p.g == 255;
  EXPECT_GT(ink, 50);
  auto gradient = GeneratedTextures::Gradient({0, 0, 0, 255}, {255, 255, 255, 255});
  EXPECT_EQ(gradient->GetPixel(0, 0), Color32(0, 0, 0, 255));
  // The gradient runs along y, with the first colour in row 0 and the second reached in full at
  // row 63.
  EXPECT_EQ(gradient->GetPixel(0, 63), Color32(255, 255, 255, 255));
  auto stripes = GeneratedTextures::Stripes({255, 0, 0, 255}, {0, 0, 255, 255}, 4);
  EXPECT_EQ(stripes->GetPixel(0, 0), Color32(255, 0, 0, 255));
  // Stripes also change along y: row 16 already shows the second colour.
  EXPECT_EQ(stripes->GetPixel(0, 16), Color32(0, 0, 255, 255));
  EXPECT_EQ(GeneratedTextures::Solid({1, 2, 3, 4})->GetPixel(3, 3), Color32(1, 2, 3, 4));
}

}  // namespace
}  // namespace sv
