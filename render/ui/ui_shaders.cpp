#include "render/ui/ui_shaders.h"

namespace render::shaders {

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Glyphs and square rectangles take their coverage from the atlas (a block of full coverage
// serves the rectangles). Shapes (vShape.x > 0: half size, corner radius, edge softness, all in
// pixels) are rounded boxes measured by their signed distance, so corners stay smooth at any
// size and a wide softness gives a blurred shadow.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float cover;
  if (vShape.x > 0.0) {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    float soft = max(vShape.w, 0.75);
    cover = 1.0 - smoothstep(-soft, soft, d);
  } else {
    cover = texture(uAtlas, vUv).r;
  }
  fragColor = vec4(vColor.rgb, vColor.a * cover);
}
)";

}  // namespace render::shaders
