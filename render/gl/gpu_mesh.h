#pragma once
// A mesh uploaded once: vertex array, vertex and index buffers. Attribute 0 position, 1 normal,
// 2 colour, 3 the smoothed normal the outline is pushed along.
#include "render/gl/gl.h"
#include "render/gl/gl_state.h"
#include "render/mesh/mesh_data.h"

namespace render {

class GpuMesh {
 public:
  GpuMesh(const MeshData& data, GlState& state);
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();

  GLuint vao() const { return vao_; }
  GLsizei indexCount() const { return count_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, smoothVbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
};

}  // namespace render
