#include "render/scene/scene_pass.h"

#include "render/scene/shader_sources.h"
#include "render/shadow/light_frame.h"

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
  // Without shadows the frame is still whole, so a failure here is reported but not fatal.
  if (shadowProgram_.build(shaders::kShadowVertex, shaders::kShadowFragment, "shadow", report_) && !shadowMap_.init())
    report_("the shadow map's framebuffer is not supported here; meshes are drawn without shadows");
  glGenVertexArrays(1, &emptyVao_);
  return ok;
}

const GpuMesh& ScenePass::mesh(GlState& state, const std::string& name) {
  auto it = gpuMeshes_.find(name);
  if (it != gpuMeshes_.end()) return *it->second;
  return *gpuMeshes_.emplace(name, std::make_unique<GpuMesh>(library_.get(name), state)).first->second;
}

void ScenePass::setFrameMesh(GlState& state, const std::string& name, const MeshData& data) {
  gpuMeshes_[name] = std::make_unique<GpuMesh>(data, state);
}

void ScenePass::drawShadowMap(GlState& state, const Mat4& lightViewProj, const std::vector<MeshDraw>& draws,
                              int width, int height, FrameCounts& counts) {
  shadowMap_.begin(state);
  state.setBlend(false);
  state.useProgram(shadowProgram_.id());
  glUniformMatrix4fv(shadowProgram_.uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj.m);
  const GLint model = shadowProgram_.uniform("uModel");
  // A slope-scaled offset keeps lit faces from shadowing themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.f, 4.f);
  for (const MeshDraw& d : draws) {
    if (d.color.a < 0.5f) continue;  // faded and see-through things cast nothing
    const GpuMesh& m = mesh(state, d.mesh);
    if (m.indexCount() == 0) continue;
    glUniformMatrix4fv(model, 1, GL_FALSE, d.model.m);
    state.bindVertexArray(m.vao());
    glDrawElements(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_SHORT, nullptr);
    ++counts.drawCalls;
    counts.triangles += m.indexCount() / 3;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowMap_.end(state, width, height);
}

void ScenePass::drawSky(GlState& state, const CameraView& camera, const Look& look, FrameCounts& counts) {
  engine::Vec3 zenith{camera.background.r, camera.background.g, camera.background.b};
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
  ++counts.drawCalls;
  counts.triangles += 1;
}

void ScenePass::draw(GlState& state, const CameraView& camera, const std::vector<MeshDraw>& draws, const Look& look,
                     int width, int height, FrameCounts& counts) {
  const bool shadows = shadowProgram_ && shadowMap_;
  LightFrame light = lightFrame(camera.eye, camera.rotation, look.toLight, look.shadowReach, look.shadowDepth,
                                ShadowMap::kSize);
  if (shadows && meshProgram_) drawShadowMap(state, light.viewProj, draws, width, height, counts);
  if (skyProgram_) drawSky(state, camera, look, counts);
  if (!meshProgram_) return;
  state.setDepth(true, true);
  state.setBlend(false);
  state.useProgram(meshProgram_.id());
  Mat4 viewProj = camera.projection * camera.view;
  glUniformMatrix4fv(meshProgram_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
  glUniformMatrix4fv(meshProgram_.uniform("uLightViewProj"), 1, GL_FALSE, light.viewProj.m);
  const float texel = 1.f / ShadowMap::kSize;
  glUniform1f(meshProgram_.uniform("uShadowTexel"), texel);
  glUniform1f(meshProgram_.uniform("uShadowNormalOffset"), 2 * look.shadowReach * texel * 1.5f);
  glUniform1f(meshProgram_.uniform("uShadowOn"), shadows ? 1.f : 0.f);
  glUniform1i(meshProgram_.uniform("uShadowMap"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);
  glActiveTexture(GL_TEXTURE0);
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
    ++counts.drawCalls;
    ++counts.meshes;
    counts.triangles += m.indexCount() / 3;
  }
}

}  // namespace render
