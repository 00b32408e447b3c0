/*
 * Manages material slots that are copied on first private use, and supplies the default world
 * bounds and the registration with the render system. materials_ and owned_ run in parallel, one
 * flag per slot; SetSharedMaterials alone sizes them, so the slot 0 methods send an empty list
 * through it first.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace sv {

MaterialPtr Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(MaterialPtr material) {
  if (materials_.empty()) SetSharedMaterials({std::move(material)});
  else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

MaterialPtr Renderer::material() {
  // Creates an empty slot so that Own(0) has an index to work on; Own then fills it with a default
  // material.
  if (materials_.empty()) SetSharedMaterials({nullptr});
  return Own(0);
}

void Renderer::SetMaterial(MaterialPtr material) {
  SetSharedMaterial(std::move(material));
  // Must follow SetSharedMaterial, which makes sure slot 0 exists but marks it as shared.
  owned_[0] = true;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::vector<MaterialPtr> Renderer::materials() {
  std::vector<MaterialPtr> own;
  for (size_t i = 0; i < materials_.size(); ++i) own.push_back(Own(i));
  return own;
}

MaterialPtr Renderer::Own(size_t slot) {
  if (!owned_[slot]) {
    const MaterialPtr& shared = materials_[slot];
    auto copy = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    // `shared` refers to the slot itself, so the name has to be read before the slot is
    // overwritten.
    if (shared) copy->name = shared->name + " (Instance)";
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
  }
  return materials_[slot];
}

Color Renderer::tint() const {
  const MaterialPtr& m = materials_.empty() ? nullptr : materials_[0];
  return m ? m->color : Color::white();
}

Matrix4x4 Renderer::drawnMatrix() const { return transform()->localToWorldMatrix(); }

Bounds Renderer::bounds() const {
  MeshPtr mesh = drawnMesh();
  const Matrix4x4 m = drawnMatrix();
  if (!mesh) return Bounds(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
  const Bounds& local = mesh->bounds();
  // The box of the transformed box: each world extent sums the local extents it sees.
  Vector3 extents;
  for (int row = 0; row < 3; ++row) {
    float e = 0;
    // Absolute values let each local axis add its full reach whatever its sign: turned 45 degrees
    // about z, local extents of (1, 1, 1) give a world x extent of 0.707 + 0.707 = 1.414.
    for (int col = 0; col < 3; ++col) e += std::fabs(m(row, col)) * local.extents[col];
    extents[row] = e;
  }
  Bounds world;
  world.center = m.MultiplyPoint3x4(local.center);
  world.extents = extents;
  return world;
}

void Renderer::OnEnable() { RenderSystem::Join(&RenderSystem::renderers, this); }
void Renderer::OnDisable() { RenderSystem::Leave(&RenderSystem::renderers, this); }

}  // namespace sv
