#pragma once

namespace sv {

// The scene's surfaces: one directional light plus ambient (when lit) and fog by distance from
// the eye, both worked out per vertex (diffuse light varies smoothly over these shapes, and
// the software renderer draws fastest with few values to interpolate), then a main texture
// placed by scale and offset. Every copy of a mesh part comes as one instance: its model and
// normal matrices and its material's colour are per-instance attributes, so the copies that
// share a mesh and a look draw in one call. Compiled twice: with TEXTURED, and without it for
// untextured surfaces, which then skip the texture fetch for every pixel.
inline constexpr const char* kSceneVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFog;  // start, end, density
#ifdef TEXTURED
out vec2 vUV;
#endif
out vec4 vColor;
out float vVisibility;
float Visibility(float d) {
  if (uFogMode == 1) return clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
  if (uFogMode == 2) return exp(-uFog.z * d);
  if (uFogMode == 3) return exp(-(uFog.z * d) * (uFog.z * d));
  return 1.0;
}
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec4 color = aColor * iColor;
  if (uLit == 1) {
    vec3 n = normalize(iNormalMatrix * aNormal);
    color.rgb *= uAmbient + uLightColor * max(dot(n, uToLight), 0.0);
  }
  vColor = color;
#ifdef TEXTURED
  vUV = aUV * uTextureST.xy + uTextureST.zw;
#endif
  vVisibility = Visibility(length(world.xyz - uEye));
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSceneFragmentShader = R"(
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
in vec4 vColor;
in float vVisibility;
uniform vec3 uFogColor;
out vec4 outColor;
void main() {
#ifdef TEXTURED
  vec4 color = texture(uTexture, vUV) * vColor;
#else
  vec4 color = vColor;
#endif
  outColor = vec4(mix(uFogColor, color.rgb, vVisibility), color.a);
}
)";

// Screen-space commands: pixels from the bottom-left, with rounded corners cut by distance
// to the rounded box (antialiased over one pixel). Compiled with TEXTURED for images and text,
// and without it for plain and rounded boxes, which need no texture fetch.
inline constexpr const char* kScreenVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // position within the box from its centre; half size
layout(location = 4) in float aRadius;
uniform vec2 uScreen;
#ifdef TEXTURED
out vec2 vUV;
#endif
out vec4 vColor;
out vec4 vShape;
out float vRadius;
void main() {
#ifdef TEXTURED
  vUV = aUV;
#endif
  vColor = aColor;
  vShape = aShape;
  vRadius = aRadius;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kScreenFragmentShader = R"(
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
in vec4 vColor;
in vec4 vShape;
in float vRadius;
out vec4 outColor;
void main() {
  float coverage = 1.0;
  if (vRadius > 0.0) {
    vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    coverage = clamp(0.5 - d, 0.0, 1.0);
  }
#ifdef TEXTURED
  vec4 color = texture(uTexture, vUV) * vColor;
#else
  vec4 color = vColor;
#endif
  outColor = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace sv
