#pragma once
// The 3D pass: the sun's shadow map from every mesh draw, the sky behind everything, then every
// mesh draw lit, shadowed and fogged; an outlined mesh over its contour.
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
#include "render/scene/frame_counts.h"
#include "render/scene/look.h"
#include "render/scene/texture_library.h"
#include "render/shadow/shadow_map.h"

namespace render {

class ScenePass {
 public:
  ScenePass(std::function<void(const std::string&)> report, ContentReader read = {});
  bool init(GlState& state);
  // width and height: the size of the picture drawn (outlines grow with it).
  void draw(GlState& state, const CameraView& camera, const std::vector<MeshDraw>& draws, const Look& look, int width,
            int height, FrameCounts& counts);
  // A library mesh by name, as the pass draws it.
  const MeshData& libraryMesh(const std::string& name) { return library_.get(name); }
  // A mesh made anew for this frame, drawn by `name` like a library mesh until replaced.
  void setFrameMesh(GlState& state, const std::string& name, const MeshData& data);

 private:
  const GpuMesh& mesh(GlState& state, const std::string& name);
  void drawShadowMap(GlState& state, const Mat4& lightViewProj, const std::vector<MeshDraw>& draws,
                     FrameCounts& counts);
  void drawSky(GlState& state, const CameraView& camera, const Look& look, FrameCounts& counts);
  // With the mesh program in use and its frame uniforms set.
  void drawMesh(GlState& state, const MeshDraw& d, FrameCounts& counts);
  void drawOutline(GlState& state, const CameraView& camera, const MeshDraw& d, int width, int height,
                   FrameCounts& counts);

  std::function<void(const std::string&)> report_;
  MeshLibrary library_;
  TextureLibrary textures_;
  std::map<std::string, std::unique_ptr<GpuMesh>> gpuMeshes_;
  Program meshProgram_, skyProgram_, shadowProgram_, outlineProgram_;
  // The mesh program's per-draw uniforms, looked up once.
  struct MeshUniforms {
    GLint model = -1, normal = -1, color = -1, second = -1, pattern = -1, patternScale = -1, gloss = -1;
    GLint textured = -1, textureScale = -1, textureOffset = -1, emission = -1;
  } meshUniforms_;
  ShadowMap shadowMap_;
  GLuint emptyVao_ = 0;
};

}  // namespace render
