/*
 * Draws particles as camera-facing quads that the fragment shader rounds and softens. init has to
 * succeed first: it builds the program and one vertex buffer of fixed size, and without the
 * program draw does nothing. Each draw expands the particles to six vertices apiece on the CPU,
 * writes them over the start of that buffer and issues a single draw call.
 */
#include "render/particles/particle_pass.h"

#include <cstddef>

namespace render {

namespace {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in float aSize;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vec3 world = aCenter + (uRight * aCorner.x + uUp * aCorner.y) * (aSize * 0.5);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// r is the squared distance from the centre, so opacity falls as 1 - d^4: still 0.9375 at half the
// radius, and 0 at the rim, beyond which the quad's corners are discarded.
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = dot(vCorner, vCorner);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r * r));
}
)";

const float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

}  // namespace

// Needs the GL context still current. Both names stay 0 when init stopped at the shaders.
ParticlePass::~ParticlePass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticlePass::init(GlState& state) {
  if (!program_.build(kVertex, kFragment, "particles", report_)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  state.bindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxParticles * 6 * sizeof(Vertex)), nullptr, GL_DYNAMIC_DRAW);
  // Each pointer call records the buffer bound at that moment in the bound vertex array, so both
  // binds must come first.
  auto attribute = [](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, cornerX));
  attribute(2, 1, offsetof(Vertex, size));
  attribute(3, 4, offsetof(Vertex, r));
  state.bindVertexArray(0);
  return true;
}

void ParticlePass::draw(GlState& state, const CameraView& camera, const std::vector<Particle>& particles,
                        FrameCounts& counts) {
  if (!program_ || particles.empty()) return;
  vertices_.clear();
  // The cap keeps the upload inside the buffer init reserved; what is dropped is the end of the
  // list.
  size_t n = particles.size() < kMaxParticles ? particles.size() : kMaxParticles;
  for (size_t i = 0; i < n; ++i) {
    const Particle& p = particles[i];
    for (auto& c : kCorners)
      vertices_.push_back(
          {p.position.x, p.position.y, p.position.z, c[0], c[1], p.size, p.color.r, p.color.g, p.color.b, p.color.a});
  }
  // Tests against the scene's depth without writing any, or a near quad would cut away farther
  // ones drawn after it.
  state.setDepth(true, false);
  state.setBlend(true);
  state.useProgram(program_.id());
  Mat4 viewProj = camera.projection * camera.view;
  glUniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
  engine::Vec3 right = camera.rotation.normalized() * engine::Vec3::right();
  engine::Vec3 up = camera.rotation.normalized() * engine::Vec3::up();
  glUniform3f(program_.uniform("uRight"), right.x, right.y, right.z);
  glUniform3f(program_.uniform("uUp"), up.x, up.y, up.z);
  state.bindVertexArray(vao_);
  // A vertex array does not restore the GL_ARRAY_BUFFER binding, which glBufferSubData writes
  // through.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++counts.drawCalls;
  counts.triangles += static_cast<long long>(n) * 2;
  counts.particles += static_cast<int>(n);
}

}  // namespace render
