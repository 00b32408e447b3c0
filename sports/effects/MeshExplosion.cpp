/*
 * Breaks an object's mesh into separate flying pieces. Explode splits the triangle list into runs,
 * Piece copies each run into a mesh of its own, and an ExplosionPiece on each new object carries
 * it outwards until its time is up. The source object is hidden, not destroyed.
 */
#include "sports/effects/MeshExplosion.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "sports/effects/ExplosionPiece.h"

namespace sports {
namespace {

// The triangles [first, last) of `source` as a mesh of their own, drawn from both sides.
sv::MeshPtr Piece(const sv::Mesh& source, const std::vector<int>& triangles, size_t first,
                  size_t last) {
  // Every triangle corner gets its own vertex, even where the source shares one, so the new
  // indexes simply count up. The range must hold whole triangles.
  std::vector<sv::Vector3> vertices, normals;
  std::vector<int> faces;
  for (size_t i = first; i < last; ++i) {
    const int v = triangles[i];
    vertices.push_back(source.vertices()[static_cast<size_t>(v)]);
    normals.push_back(source.normals().empty() ? sv::Vector3::up()
                                               : source.normals()[static_cast<size_t>(v)]);
  }
  for (int i = 0; i + 2 < static_cast<int>(vertices.size()); i += 3) {
    // The second triple repeats the triangle in reverse winding, which makes it visible from
    // behind as well.
    faces.insert(faces.end(), {i, i + 1, i + 2, i + 2, i + 1, i});
  }
  auto mesh = std::make_shared<sv::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(std::move(faces));
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

// Returns the number of pieces made. Without a filter, renderer, mesh or triangles it returns 0
// and leaves the object visible.
int MeshExplosion::Explode(sv::GameObject& object, float speed, float seconds) {
  auto* filter = object.GetComponent<sv::MeshFilter>();
  auto* renderer = object.GetComponent<sv::MeshRenderer>();
  if (!filter || !renderer || !filter->sharedMesh()) return 0;
  const sv::Mesh& mesh = *filter->sharedMesh();
  const std::vector<int> triangles = mesh.triangles();
  const size_t count = triangles.size() / 3;
  if (count == 0) return 0;
  // Rounds up so that there are never more than kPieces pieces, then converts triangles to
  // indexes. If kPieces were 8, 20 triangles would give 3 per piece, or 9 indexes: seven pieces,
  // the last with 2 triangles.
  const size_t perPiece = (count + kPieces - 1) / kPieces * 3;
  const sv::Transform& from = *object.transform();
  const sv::Vector3 centre = from.TransformPoint(mesh.bounds().center);
  int made = 0;
  for (size_t first = 0; first < triangles.size(); first += perPiece) {
    const size_t last = std::min(triangles.size(), first + perPiece);
    auto& piece = *sv::GameObject::Create(object.name() + "Piece");
    piece.transform()->SetPosition(from.position());
    piece.transform()->SetRotation(from.rotation());
    // The piece is given no parent here, so the source's world scale becomes its local scale.
    piece.transform()->SetLocalScale(from.lossyScale());
    sv::MeshPtr part = Piece(mesh, triangles, first, last);
    // The part keeps the source's local coordinates, so the source's transform also gives its
    // world centre, and the direction points away from the middle of the whole mesh.
    const sv::Vector3 out = (from.TransformPoint(part->bounds().center) - centre).normalized();
    piece.AddComponent<sv::MeshFilter>()->SetSharedMesh(part);
    piece.AddComponent<sv::MeshRenderer>()->SetSharedMaterials(renderer->sharedMaterials());
    auto& flight = *piece.AddComponent<ExplosionPiece>();
    // At speed 2 this is 2 outwards, up to 0.6 of random scatter and 1 upwards.
    flight.velocity = (out + sv::Random::insideUnitSphere() * 0.3f) * speed + sv::Vector3::up() * speed * 0.5f;
    // A random axis with length 360, which is one full turn per second.
    flight.spin = sv::Random::onUnitSphere() * 360.0f;
    sv::Object::Destroy(&piece, seconds);
    ++made;
  }
  renderer->SetEnabled(false);
  return made;
}

}  // namespace sports
