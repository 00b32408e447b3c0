/*
 * Assembles a drawable object, fetching the mesh first because its name is the fallback for the
 * object's.
 */
#include "platform/render/Primitives.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace sv {

GameObject* Primitives::Create(PrimitiveType type, std::string name, Transform* parent) {
  MeshPtr mesh = Mesh::Primitive(type);
  GameObject* object = GameObject::Create(name.empty() ? mesh->name : std::move(name), parent);
  // The filter does not own this mesh, so editing through mesh() clones it and spares the other
  // users.
  object->AddComponent<MeshFilter>(mesh);
  auto material = std::make_shared<Material>();
  material->name = "Default-Material";
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  return object;
}

}  // namespace sv
