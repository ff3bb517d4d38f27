#include "render/scene/shader_sources.h"

namespace render::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vColor;
void main() {
  vColor = aColor;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProj * world;
}
)";

// Hemisphere ambient plus one directional light, then squared-exponential fog toward the
// horizon colour so the track fades into the sky.
const char* const kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec3 vColor;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, uLightDir), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 lit = uColor.rgb * vColor * (ambient + uLightColor * diffuse);
  float d = distance(vWorld, uEye) * uFogDensity;
  float fog = 1.0 - exp(-d * d);
  fragColor = vec4(mix(lit, uFogColor, clamp(fog, 0.0, 1.0)), uColor.a);
}
)";

const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The colour by elevation of the view ray: the horizon colour a little below the horizon (where
// the fogged track ends), blending to the zenith colour above it; the run's camera looks down,
// so most of the sky a player sees lies below the horizon.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w);
  float t = smoothstep(-0.22, 0.12, dir.y);
  fragColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

}  // namespace render::shaders
