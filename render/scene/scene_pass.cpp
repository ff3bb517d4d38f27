#include "render/scene/scene_pass.h"

#include "render/scene/shader_sources.h"

namespace render {

namespace {

void setVec3(GLint loc, engine::Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }

// The upper-left 3x3 of the inverse transpose: turns normals under non-uniform scale.
void normalMatrix(const Mat4& model, float out[9]) {
  Mat4 n = model.inverse().transposed();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.at(r, c);
}

}  // namespace

ScenePass::ScenePass(std::function<void(const std::string&)> report, ContentReader read)
    : report_(report), library_(report, std::move(read)) {}

bool ScenePass::init(GlState&) {
  bool ok = meshProgram_.build(shaders::kMeshVertex, shaders::kMeshFragment, "mesh", report_);
  ok = skyProgram_.build(shaders::kSkyVertex, shaders::kSkyFragment, "sky", report_) && ok;
  glGenVertexArrays(1, &emptyVao_);
  return ok;
}

const GpuMesh& ScenePass::mesh(GlState& state, const std::string& name) {
  auto it = gpuMeshes_.find(name);
  if (it != gpuMeshes_.end()) return *it->second;
  return *gpuMeshes_.emplace(name, std::make_unique<GpuMesh>(library_.get(name), state)).first->second;
}

void ScenePass::draw(GlState& state, const CameraView& camera, const std::vector<MeshDraw>& draws, const Look& look) {
  engine::Vec3 zenith{camera.background.r, camera.background.g, camera.background.b};
  if (skyProgram_) {
    state.setDepth(false, false);
    state.setBlend(false);
    state.useProgram(skyProgram_.id());
    Mat4 rotationOnly = Mat4::rotation(camera.rotation.normalized().inverse());
    Mat4 inv = (camera.projection * rotationOnly).inverse();
    glUniformMatrix4fv(skyProgram_.uniform("uInverseViewProj"), 1, GL_FALSE, inv.m);
    setVec3(skyProgram_.uniform("uZenith"), zenith);
    setVec3(skyProgram_.uniform("uHorizon"), look.horizon);
    state.bindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  if (!meshProgram_) return;
  state.setDepth(true, true);
  state.useProgram(meshProgram_.id());
  Mat4 viewProj = camera.projection * camera.view;
  glUniformMatrix4fv(meshProgram_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
  setVec3(meshProgram_.uniform("uLightDir"), look.toLight.normalized());
  setVec3(meshProgram_.uniform("uLightColor"), look.lightColor);
  setVec3(meshProgram_.uniform("uSkyAmbient"), look.skyAmbient);
  setVec3(meshProgram_.uniform("uGroundAmbient"), look.groundAmbient);
  setVec3(meshProgram_.uniform("uEye"), camera.eye);
  setVec3(meshProgram_.uniform("uFogColor"), look.horizon);
  glUniform1f(meshProgram_.uniform("uFogDensity"), 1.f / (camera.farPlane * look.fogReach));
  const GLint model = meshProgram_.uniform("uModel"), normal = meshProgram_.uniform("uNormalMatrix");
  const GLint color = meshProgram_.uniform("uColor");
  for (const MeshDraw& d : draws) {
    const GpuMesh& m = mesh(state, d.mesh);
    if (m.indexCount() == 0) continue;
    float n[9];
    normalMatrix(d.model, n);
    glUniformMatrix4fv(model, 1, GL_FALSE, d.model.m);
    glUniformMatrix3fv(normal, 1, GL_FALSE, n);
    glUniform4f(color, d.color.r, d.color.g, d.color.b, d.color.a);
    state.bindVertexArray(m.vao());
    glDrawElements(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_SHORT, nullptr);
  }
}

}  // namespace render
