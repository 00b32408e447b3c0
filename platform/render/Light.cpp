/*
 * Registers a light in RenderSystem::lights while enabled and removes it when disabled.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"

namespace sv {

void Light::OnEnable() { RenderSystem::Join(&RenderSystem::lights, this); }
void Light::OnDisable() { RenderSystem::Leave(&RenderSystem::lights, this); }

}  // namespace sv
