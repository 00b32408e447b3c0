/*
 * Turns a list of path points into a strip of triangles and hands it to the object's mesh, or logs
 * a warning and leaves when the object has no mesh filter.
 */
#include "baseball/field/TestMesh.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace baseball {

namespace {

const sv::Vector3 kHalfWidth(0.03f, 0, -0.03f);

}  // namespace

void TestMesh::initSprite(const std::vector<sv::Vector3>& tarject) {
  auto* filter = gameObject()->GetComponent<sv::MeshFilter>();
  if (!filter) {
    sv::Debug::LogWarning("TestMesh: no mesh holder to draw the pitch path on");
    return;
  }
  const int n = static_cast<int>(tarject.size());
  std::vector<sv::Vector3> vertices;
  std::vector<sv::Vector2> uv;
  std::vector<int> triangles;
  for (int i = 0; i < n; ++i) {
    vertices.push_back(tarject[i] - kHalfWidth);
    vertices.push_back(tarject[i] + kHalfWidth);
    // Dividing by n keeps the last point just short of 1: 29/30 on a path of 30 points.
    const float along = static_cast<float>(i) / static_cast<float>(n);
    uv.emplace_back(along, 0.0f);
    uv.emplace_back(along, 1.0f);
  }
  // Two triangles join each pair of neighbouring points: three points give 0,1,2, 2,1,3, 2,3,4 and
  // 4,3,5, and fewer than two give none.
  for (int v = 0; v + 3 < 2 * n; v += 2) triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
  auto mesh = filter->mesh();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  mesh->SetUV(std::move(uv));
  mesh->RecalculateNormals();
}

}  // namespace baseball
