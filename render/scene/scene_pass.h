#pragma once
// The 3D pass: the sky behind everything, then every mesh draw lit and fogged.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/gl/gl_state.h"
#include "render/gl/gpu_mesh.h"
#include "render/gl/program.h"
#include "render/mesh/mesh_library.h"
#include "render/scene/draw_list.h"
#include "render/scene/look.h"

namespace render {

class ScenePass {
 public:
  ScenePass(std::function<void(const std::string&)> report, ContentReader read = {});
  bool init(GlState& state);
  void draw(GlState& state, const CameraView& camera, const std::vector<MeshDraw>& draws, const Look& look);

 private:
  const GpuMesh& mesh(GlState& state, const std::string& name);

  std::function<void(const std::string&)> report_;
  MeshLibrary library_;
  std::map<std::string, std::unique_ptr<GpuMesh>> gpuMeshes_;
  Program meshProgram_, skyProgram_;
  GLuint emptyVao_ = 0;
};

}  // namespace render
