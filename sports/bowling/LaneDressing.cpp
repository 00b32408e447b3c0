/*
 * Puts a theme's textures on hall parts looked up by name, and on a background and a ball handed
 * in by the caller. Both go through the `Texture` helpers, which skip a part that is null or has
 * no renderer, so a hall lacking some parts can still be dressed.
 */
#include "sports/bowling/LaneDressing.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SceneTexture.h"
#include "sports/bowling/SceneTextureBuilder.h"

namespace bowling {
namespace {

void Texture(sv::GameObject* part, const sv::TexturePtr& texture) {
  sv::Renderer* renderer = part ? part->GetComponent<sv::Renderer>() : nullptr;
  if (renderer) renderer->material()->mainTexture = texture;
}

void Texture(const char* name, const sv::TexturePtr& texture) {
  Texture(sv::GameObject::Find(name), texture);
}

}  // namespace

void LaneDressing::Dress(const SceneTexture& texture, int sceneId, sv::GameObject* background) {
  Texture("runway_plane", texture.floorTexture);
  Texture("Cylinder02", texture.leftCylinderTexture);
  Texture("Cylinder03", texture.rightCylinderTexture);
  Texture("Tube11", texture.leftTubeTexture);
  Texture("Tube12", texture.rightTubeTexture);
  Texture("lane", texture.walkwayTexture);
  Texture("Plane_wall", texture.wallPicture);
  Texture(background, texture.backgroundTexture);
  const bool pillars = sceneId == SceneTextureBuilder::SCENE_TEXTURE_REALITY;
  for (const char* name : {"Box06", "Box08"}) {
    sv::GameObject* pillar = sv::GameObject::Find(name);
    // Index 4 is the last character of the name, so "Box06" takes the left texture and "Box08" the
    // right. The texture is set whether or not the pillar will be shown.
    Texture(pillar, name[4] == '6' ? texture.leftPillarTexture : texture.rightPillarTexture);
    if (pillar) pillar->SetActive(pillars);
  }
}

void LaneDressing::DressBall(sv::GameObject* ball, const SceneTexture& texture, int sceneId) {
  // The picture id is stored per theme, so `sceneId` has to be the theme `texture` belongs to;
  // otherwise the id would index another theme's pictures.
  Texture(ball, texture.getBallTexture(GamePreference::getBallTextureId(sceneId)));
}

}  // namespace bowling
