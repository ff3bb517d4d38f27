/*
 * Uploads a MeshData to GL buffers and records its attribute layout in a vertex array, so a draw
 * needs only vao() and indexCount(). Construction and destruction both need a current GL context.
 * Vertex array binds go through the shared GlState, which keeps its remembered binding true.
 */
#include "render/gl/gpu_mesh.h"

#include <cstddef>

namespace render {

GpuMesh::GpuMesh(const MeshData& data, GlState& state) : count_(static_cast<GLsizei>(data.indices.size())) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  state.bindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(Vertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  // The bound vertex array stores this element buffer binding, so vao_ must already be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  // One normal per vertex, in the same order. Attributes 0 to 2 keep pointing at vbo_, since each
  // captured its buffer when its pointer was set.
  const std::vector<engine::Vec3> smooth = data.smoothNormals();
  glGenBuffers(1, &smoothVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, smoothVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(smooth.size() * sizeof(engine::Vec3)), smooth.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vec3), nullptr);
  state.bindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &smoothVbo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

}  // namespace render
