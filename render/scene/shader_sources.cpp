#include "render/scene/shader_sources.h"

namespace render::shaders {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform mat4 uLightViewProj;
uniform float uShadowNormalOffset;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vColor;
out vec3 vShadow;
out vec3 vLocal;
out vec3 vLocalNormal;
void main() {
  vColor = aColor;
  vLocal = aPosition;
  vLocalNormal = aNormal;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  // Looked up a little off the surface, so a face does not shadow itself in stripes.
  vec4 light = uLightViewProj * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
  vShadow = light.xyz * 0.5 + 0.5;
  gl_Position = uViewProj * world;
}
)";

// The surface colour: the renderer's, or its pattern of two colours over the mesh's own box
// (edges smoothed over a pixel so they do not crawl). Hemisphere ambient plus one directional
// light whose share is cut by the shadow map (nine filtered lookups over a few texels: a soft
// edge), a sun highlight whose size and strength follow the gloss, a faint rim of sky light on
// edges turned away from the eye (stronger on glossy surfaces), then squared-exponential fog
// toward the horizon colour so the track fades into the sky. A tiling texture is laid on each
// face of the mesh's box from the face's own two axes, its first coordinate running back down the
// track on tops and sides, so an offset that grows moves it forward; its grey shares the surface
// between the two colours as a pattern does. The emission is added before the fog.
const char* const kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec3 vWorld;
in vec3 vColor;
in vec3 vShadow;
in vec3 vLocal;
in vec3 vLocalNormal;
uniform vec4 uColor;
uniform vec4 uSecondColor;
uniform int uPattern;
uniform float uPatternScale;
uniform float uGloss;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec2 uTextureScale;
uniform vec2 uTextureOffset;
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uShadowTexel;
out vec4 fragColor;
float sunShare() {
  if (uShadowOn < 0.5 || any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      sum += texture(uShadowMap, vShadow + vec3(vec2(float(x), float(y)) * 2.5 * uShadowTexel, 0.0));
  return sum / 9.0;
}
float band(float v) {
  float w = fwidth(v);
  return smoothstep(0.5 - w, 0.5 + w, abs(fract(v) - 0.5) * 2.0);
}
// 0 where the renderer's colour shows, 1 where the second colour does.
float patternShare() {
  vec3 p = vLocal * 4.0 * uPatternScale;
  if (uPattern == 1) return band((p.x + p.y) * 0.5);
  if (uPattern == 2) {
    vec2 cell = fract(p.xy + vec2(floor(p.y) * 0.5, 0.0)) - 0.5;
    float r = length(cell), w = fwidth(r);
    return 1.0 - smoothstep(0.28 - w, 0.28 + w, r);
  }
  if (uPattern == 3) return smoothstep(-0.5, 0.5, vLocal.y);
  if (uPattern == 4) return abs(band(p.x * 0.5) - band(p.y * 0.5));
  return 0.0;
}
float textureShare() {
  vec3 a = abs(vLocalNormal);
  vec2 face = a.y >= a.x && a.y >= a.z ? vec2(-vLocal.z, vLocal.x)
            : (a.z >= a.x ? vec2(vLocal.x, vLocal.y) : vec2(-vLocal.z, vLocal.y));
  return texture(uTexture, (face + 0.5) * uTextureScale + uTextureOffset).r;
}
void main() {
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uEye - vWorld);
  float diffuse = max(dot(n, uLightDir), 0.0);
  float sun = diffuse > 0.0 ? sunShare() : 0.0;
  diffuse *= sun;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 base = uTextured == 1   ? mix(uColor.rgb, uSecondColor.rgb, textureShare())
              : uPattern == 0 ? uColor.rgb
                              : mix(uColor.rgb, uSecondColor.rgb, patternShare());
  vec3 lit = base * vColor * (ambient + uLightColor * diffuse);
  // Matte surfaces (most of the track) skip the highlight.
  if (uGloss > 0.0) {
    float shine = pow(max(dot(n, normalize(uLightDir + toEye)), 0.0), mix(12.0, 90.0, uGloss));
    lit += uLightColor * shine * sun * uGloss * 1.2;
  }
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
  lit += uSkyAmbient * rim * (0.18 + uGloss * 0.3);
  lit += uEmission;
  float d = distance(vWorld, uEye) * uFogDensity;
  float fog = 1.0 - exp(-d * d);
  fragColor = vec4(mix(lit, uFogColor, clamp(fog, 0.0, 1.0)), uColor.a);
}
)";

// Depth only, from the sun.
const char* const kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (uModel * vec4(aPosition, 1.0));
}
)";

const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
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

// The contour around an outlined mesh: each corner pushed outward on the screen along the
// mesh's smoothed normal by a fixed number of pixels, and lifted toward the eye so the ground the
// mesh stands on does not cut it.
const char* const kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aSmoothNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uEye;
uniform vec2 uPixelsToClip;
uniform float uPixels;
uniform float uLift;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  world.xyz -= normalize(world.xyz - uEye) * uLift;
  vec4 clip = uViewProj * world;
  vec3 n = uNormalMatrix * aSmoothNormal;
  vec2 onScreen = (uViewProj * vec4(n, 0.0)).xy;
  float len = length(onScreen);
  if (len > 1e-5) clip.xy += onScreen / len * uPixels * uPixelsToClip * clip.w;
  gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(uColor.rgb, 1.0); }
)";

}  // namespace render::shaders
