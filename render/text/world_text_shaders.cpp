/*
 * GLSL ES 3.00 sources that project world-space vertices and use the atlas's red channel to scale
 * the vertex colour's alpha.
 */
#include "render/text/world_text_shaders.h"

namespace render::shaders {

const char* const kWorldTextVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Fragments with almost no coverage are discarded; the rest keep their colour and pass coverage on
// through alpha for blending.
const char* const kWorldTextFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float coverage = texture(uAtlas, vUv).r;
  if (coverage < 0.02) discard;
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace render::shaders
