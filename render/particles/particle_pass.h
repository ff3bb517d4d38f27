#pragma once
// Particles as soft round billboards facing the camera, blended over the lit scene; they are
// depth-tested against it but do not hide one another.
#include <functional>
#include <string>
#include <vector>

#include "render/gl/gl_state.h"
#include "render/gl/program.h"
#include "render/particles/particle_list.h"
#include "render/scene/draw_list.h"
#include "render/scene/frame_counts.h"

namespace render {

class ParticlePass {
 public:
  static constexpr size_t kMaxParticles = 4096;

  explicit ParticlePass(std::function<void(const std::string&)> report) : report_(std::move(report)) {}
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;
  ~ParticlePass();
  bool init(GlState& state);
  void draw(GlState& state, const CameraView& camera, const std::vector<Particle>& particles, FrameCounts& counts);

 private:
  struct Vertex {
    float x, y, z, cornerX, cornerY, size, r, g, b, a;
  };
  std::function<void(const std::string&)> report_;
  Program program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace render
