#include <array>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace sv {
namespace {

// Latitude and longitude steps of the round shapes at each level of detail, and the largest
// width of the round outline on screen (pixels) each coarser level is drawn at: there the cut
// corners stray from the true curve by under a pixel.
struct Tessellation {
  int rings;
  int segments;
  float maxPixels;
};
constexpr Tessellation kFine{24, 32, 0.0f};
constexpr Tessellation kCoarser[] = {{4, 8, 12.0f}, {6, 8, 20.0f}, {8, 12, 48.0f}, {12, 20, 160.0f}};

// Collects vertices and triangles; every triangle is wound so that its face looks the way its
// vertex normals do, which gives the clockwise-from-outside order on every shape.
struct Builder {
  Tessellation steps = kFine;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
    vertices.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<int>(vertices.size()) - 1;
  }

  void Triangle(int a, int b, int c) {
    // The rows at the poles meet in one point; their slivers would cover no pixel.
    auto same = [this](int i, int j) { return (vertices[i] - vertices[j]).sqrMagnitude() == 0.0f; };
    if (same(a, b) || same(b, c) || same(c, a)) return;
    Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (Vector3::Dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }

  void Quad(int a, int b, int c, int d) {  // corners in order around the quad
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A flat face from corner `origin` along `u` (right) and `v` (up) as seen from its front,
  // cut into cells x cells squares (light and fog are worked out at the corners).
  void Face(const Vector3& origin, const Vector3& u, const Vector3& v, int cells = 1) {
    const Vector3 n = Vector3::Cross(v, u).normalized();
    const int first = static_cast<int>(vertices.size());
    for (int j = 0; j <= cells; ++j) {
      for (int i = 0; i <= cells; ++i) {
        const float x = static_cast<float>(i) / cells, y = static_cast<float>(j) / cells;
        Add(origin + u * x + v * y, n, {x, y});
      }
    }
    for (int j = 0; j < cells; ++j) {
      for (int i = 0; i < cells; ++i) {
        const int a = first + j * (cells + 1) + i;
        Quad(a, a + 1, a + cells + 2, a + cells + 1);
      }
    }
  }

  // Rows of vertices around y, from top to bottom: each row is (radius, y, normal tilt).
  struct Row {
    float radius;
    float y;
    float normalY;  // the normal's y before normalising with the radial part
    float v;
  };
  void Lathe(const std::vector<Row>& rows) {
    const int first = static_cast<int>(vertices.size());
    for (const Row& row : rows) {
      for (int j = 0; j <= steps.segments; ++j) {
        float phi = 2.0f * Mathf::PI * j / steps.segments;
        Vector3 radial(std::cos(phi), 0, std::sin(phi));
        Vector3 normal = (radial * std::sqrt(std::max(0.0f, 1 - row.normalY * row.normalY)) +
                          Vector3(0, row.normalY, 0)).normalized();
        Add(radial * row.radius + Vector3(0, row.y, 0), normal,
            {static_cast<float>(j) / steps.segments, row.v});
      }
    }
    const int stride = steps.segments + 1;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      for (int j = 0; j < steps.segments; ++j) {
        int a = first + static_cast<int>(i) * stride + j;
        Quad(a, a + 1, a + 1 + stride, a + stride);
      }
    }
  }

  void Cap(float y, float normalY) {
    const Vector3 n(0, normalY, 0);
    int centre = Add({0, y, 0}, n, {0.5f, 0.5f});
    for (int j = 0; j < steps.segments; ++j) {
      auto rim = [&](int k) {
        float phi = 2.0f * Mathf::PI * k / steps.segments;
        return Add({0.5f * std::cos(phi), y, 0.5f * std::sin(phi)}, n,
                   {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
      };
      Triangle(centre, rim(j), rim(j + 1));
    }
  }

  std::shared_ptr<Mesh> Make(const char* name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
  }
};

// A sphere of radius 0.5 whose upper half is lifted by `stretch` and lower half dropped by it.
std::vector<Builder::Row> RoundRows(float stretch, int rings) {
  std::vector<Builder::Row> rows;
  const float total = 1.0f + 2.0f * stretch;
  for (int i = 0; i <= rings; ++i) {
    float theta = Mathf::PI * i / rings;
    float y = 0.5f * std::cos(theta);
    float r = 0.5f * std::sin(theta);
    auto add = [&](float offset) {
      float height = y + offset;
      rows.push_back({r, height, std::cos(theta), 0.5f + height / total});
    };
    if (i < rings / 2) add(stretch);
    else if (i > rings / 2) add(-stretch);
    else {
      add(stretch);
      if (stretch > 0) add(-stretch);
    }
  }
  return rows;
}

std::shared_ptr<Mesh> Build(PrimitiveType type, const Tessellation& steps) {
  Builder b;
  b.steps = steps;
  switch (type) {
    case PrimitiveType::Cube:
      b.Face({-0.5f, -0.5f, -0.5f}, {1, 0, 0}, {0, 1, 0});
      b.Face({0.5f, -0.5f, 0.5f}, {-1, 0, 0}, {0, 1, 0});
      b.Face({0.5f, -0.5f, -0.5f}, {0, 0, 1}, {0, 1, 0});
      b.Face({-0.5f, -0.5f, 0.5f}, {0, 0, -1}, {0, 1, 0});
      b.Face({-0.5f, 0.5f, -0.5f}, {1, 0, 0}, {0, 0, 1});
      b.Face({-0.5f, -0.5f, 0.5f}, {1, 0, 0}, {0, 0, -1});
      return b.Make("Cube");
    case PrimitiveType::Quad:
      b.Face({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
      return b.Make("Quad");
    case PrimitiveType::Plane:
      b.Face({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, 10);
      return b.Make("Plane");
    case PrimitiveType::Sphere:
      b.Lathe(RoundRows(0, steps.rings));
      return b.Make("Sphere");
    case PrimitiveType::Capsule:
      b.Lathe(RoundRows(0.5f, steps.rings));
      return b.Make("Capsule");
    case PrimitiveType::Cylinder:
      b.Lathe({{0.5f, 1, 0, 1}, {0.5f, -1, 0, 0}});
      b.Cap(1, 1);
      b.Cap(-1, -1);
      return b.Make("Cylinder");
  }
  return b.Make("Empty");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
  static std::array<std::shared_ptr<Mesh>, 6> made;
  auto& mesh = made[static_cast<size_t>(type)];
  if (mesh) return mesh;
  mesh = Build(type, kFine);
  // A capsule's ends are the halves of a unit sphere stretched with its height, so they are as
  // round along y as across; a cylinder is round only across.
  const bool round = type == PrimitiveType::Sphere || type == PrimitiveType::Capsule;
  if (round || type == PrimitiveType::Cylinder) {
    std::vector<Detail> details;
    for (const Tessellation& steps : kCoarser) details.push_back({steps.maxPixels, Build(type, steps)});
    mesh->SetDetails(std::move(details), {1, round ? 1.0f : 0.0f, 1});
  }
  return mesh;
}

}  // namespace sv
