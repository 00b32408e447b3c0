#pragma once

namespace sv {

// The scene's surfaces: one directional light plus ambient (when lit) and fog by distance from
// the eye, both worked out per vertex (diffuse light varies smoothly over these shapes, and
// the software renderer draws fastest with few values to interpolate), then a main texture
// placed by scale and offset.
inline constexpr const char* kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureST;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFog;  // start, end, density
out vec2 vUV;
out vec4 vColor;
out float vVisibility;
float Visibility(float d) {
  if (uFogMode == 1) return clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
  if (uFogMode == 2) return exp(-uFog.z * d);
  if (uFogMode == 3) return exp(-(uFog.z * d) * (uFog.z * d));
  return 1.0;
}
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec4 color = aColor * uColor;
  if (uLit == 1) {
    vec3 n = normalize(uNormalMatrix * aNormal);
    color.rgb *= uAmbient + uLightColor * max(dot(n, uToLight), 0.0);
  }
  vColor = color;
  vUV = aUV * uTextureST.xy + uTextureST.zw;
  vVisibility = Visibility(length(world.xyz - uEye));
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSceneFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in float vVisibility;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
  vec4 color = texture(uTexture, vUV) * vColor;
  outColor = vec4(mix(uFogColor, color.rgb, vVisibility), color.a);
}
)";

// Screen-space commands: pixels from the bottom-left, with rounded corners cut by distance
// to the rounded box (antialiased over one pixel).
inline constexpr const char* kScreenVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // position within the box from its centre; half size
layout(location = 4) in float aRadius;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
out vec4 vShape;
out float vRadius;
void main() {
  vUV = aUV;
  vColor = aColor;
  vShape = aShape;
  vRadius = aRadius;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kScreenFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
in vec4 vShape;
in float vRadius;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  float coverage = 1.0;
  if (vRadius > 0.0) {
    vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    coverage = clamp(0.5 - d, 0.0, 1.0);
  }
  vec4 color = texture(uTexture, vUV) * vColor;
  outColor = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace sv
