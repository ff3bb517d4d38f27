/*
 * Draws a frame's 3D content in a fixed order: shadow map, sky, plain meshes, then each outlined
 * mesh right after its contour. init must have run first, with the GL context current, because
 * draw skips whatever program did not build. Meshes reach the GPU on first use and are kept by
 * name in gpuMeshes_, which the shadow, mesh and outline steps share. Each step sets the program
 * and depth state it needs, since the step before leaves its own behind, and adds its cost to the
 * caller's FrameCounts.
 */
#include "render/scene/scene_pass.h"

#include "render/gl/tiling_texture.h"
#include "render/scene/outline_bands.h"
#include "render/scene/shader_sources.h"
#include "render/shadow/light_frame.h"

namespace render {

namespace {

void setVec3(GLint loc, engine::Vec3 v) { glUniform3f(loc, v.x, v.y, v.z); }

// The upper-left 3x3 of the inverse transpose: turns normals under non-uniform scale.
void normalMatrix(const Mat4& model, float out[9]) {
  // With a model scaled by (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still square to
  // the stretched face. The nine values go out column by column, as glUniformMatrix3fv expects
  // without transposing; their length is not kept, so the shaders normalize.
  Mat4 n = model.inverse().transposed();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.at(r, c);
}

}  // namespace

// library_ is declared before textures_, so it copies read before textures_ takes it by move.
ScenePass::ScenePass(std::function<void(const std::string&)> report, ContentReader read)
    : report_(report), library_(report, read), textures_(report, std::move(read)) {}

bool ScenePass::init(GlState&) {
  bool ok = meshProgram_.build(shaders::kMeshVertex, shaders::kMeshFragment, "mesh", report_);
  if (ok)
    meshUniforms_ = {meshProgram_.uniform("uModel"),        meshProgram_.uniform("uNormalMatrix"),
                     meshProgram_.uniform("uColor"),        meshProgram_.uniform("uSecondColor"),
                     meshProgram_.uniform("uPattern"),      meshProgram_.uniform("uPatternScale"),
                     meshProgram_.uniform("uGloss"),        meshProgram_.uniform("uTextured"),
                     meshProgram_.uniform("uTextureScale"), meshProgram_.uniform("uTextureOffset"),
                     meshProgram_.uniform("uEmission")};
  // build stands left of the && so the sky program is built and its errors reported even when the
  // mesh program failed. Only these two decide the result.
  ok = skyProgram_.build(shaders::kSkyVertex, shaders::kSkyFragment, "sky", report_) && ok;
  // Without contours the figures still show, so this one is not fatal either.
  outlineProgram_.build(shaders::kOutlineVertex, shaders::kOutlineFragment, "outline", report_);
  // Without shadows the frame is still whole, so a failure here is reported but not fatal.
  if (shadowProgram_.build(shaders::kShadowVertex, shaders::kShadowFragment, "shadow", report_) && !shadowMap_.init())
    report_("the shadow map's framebuffer is not supported here; meshes are drawn without shadows");
  // The sky has no vertex buffers: its shader makes the corners from gl_VertexID, so an array
  // object without attributes is enough.
  glGenVertexArrays(1, &emptyVao_);
  return ok;
}

// Uploads a mesh the first time its name is drawn. The reference holds until setFrameMesh replaces
// that name.
const GpuMesh& ScenePass::mesh(GlState& state, const std::string& name) {
  auto it = gpuMeshes_.find(name);
  if (it != gpuMeshes_.end()) return *it->second;
  return *gpuMeshes_.emplace(name, std::make_unique<GpuMesh>(library_.get(name), state)).first->second;
}

void ScenePass::setFrameMesh(GlState& state, const std::string& name, const MeshData& data) {
  // Replaces and frees the mesh held under this name. mesh() looks here first, so a library mesh
  // of the same name is hidden from then on.
  gpuMeshes_[name] = std::make_unique<GpuMesh>(data, state);
}

void ScenePass::drawShadowMap(GlState& state, const Mat4& lightViewProj, const std::vector<MeshDraw>& draws,
                              FrameCounts& counts) {
  shadowMap_.begin(state);
  state.setBlend(false);
  state.useProgram(shadowProgram_.id());
  glUniformMatrix4fv(shadowProgram_.uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj.m);
  const GLint model = shadowProgram_.uniform("uModel");
  // A slope-scaled offset keeps lit faces from shadowing themselves.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.f, 4.f);
  for (const MeshDraw& d : draws) {
    if (d.color.a < 0.5f || !d.castsShadow) continue;  // faded and see-through things cast nothing
    const GpuMesh& m = mesh(state, d.mesh);
    if (m.indexCount() == 0) continue;
    glUniformMatrix4fv(model, 1, GL_FALSE, d.model.m);
    state.bindVertexArray(m.vao());
    glDrawElements(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_SHORT, nullptr);
    ++counts.drawCalls;
    counts.triangles += m.indexCount() / 3;
  }
  // Left on, the offset would also shift the depths of the meshes drawn later in the frame.
  glDisable(GL_POLYGON_OFFSET_FILL);
  shadowMap_.end(state);
}

void ScenePass::drawSky(GlState& state, const CameraView& camera, const Look& look, FrameCounts& counts) {
  engine::Vec3 zenith{camera.background.r, camera.background.g, camera.background.b};
  // With depth neither tested nor written, the sky fills the picture and any mesh drawn afterwards
  // covers it.
  state.setDepth(false, false);
  state.setBlend(false);
  state.useProgram(skyProgram_.id());
  // The eye's position is left out, so the inverse turns screen points into pure view directions
  // and the sky stays put as the camera travels.
  Mat4 rotationOnly = Mat4::rotation(camera.rotation.normalized().inverse());
  Mat4 inv = (camera.projection * rotationOnly).inverse();
  glUniformMatrix4fv(skyProgram_.uniform("uInverseViewProj"), 1, GL_FALSE, inv.m);
  setVec3(skyProgram_.uniform("uZenith"), zenith);
  setVec3(skyProgram_.uniform("uHorizon"), look.horizon);
  state.bindVertexArray(emptyVao_);
  // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
  // screen.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++counts.drawCalls;
  counts.triangles += 1;
}

void ScenePass::draw(GlState& state, const CameraView& camera, const std::vector<MeshDraw>& draws, const Look& look,
                     int width, int height, FrameCounts& counts) {
  const bool shadows = look.shadows && shadowProgram_ && shadowMap_;
  LightFrame light =
      lightFrame(camera.eye, camera.rotation, look.toLight, look.shadowReach, look.shadowDepth, ShadowMap::kSize);
  // The mesh program is the only reader of the shadow map, so without it the map is not drawn.
  if (shadows && meshProgram_) drawShadowMap(state, light.viewProj, draws, counts);
  if (skyProgram_) drawSky(state, camera, look, counts);
  if (!meshProgram_) return;
  state.setDepth(true, true);
  state.setBlend(false);
  // Must follow the shadow and sky steps, which leave their own programs in use: glUniform calls
  // write to the current program.
  state.useProgram(meshProgram_.id());
  Mat4 viewProj = camera.projection * camera.view;
  glUniformMatrix4fv(meshProgram_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
  glUniformMatrix4fv(meshProgram_.uniform("uLightViewProj"), 1, GL_FALSE, light.viewProj.m);
  const float texel = 1.f / ShadowMap::kSize;
  glUniform1f(meshProgram_.uniform("uShadowTexel"), texel);
  // The map spans 2 * shadowReach units, so this is one and a half texels in world units: with a
  // reach of 22, 66 divided by the map's size.
  glUniform1f(meshProgram_.uniform("uShadowNormalOffset"), 2 * look.shadowReach * texel * 1.5f);
  glUniform1f(meshProgram_.uniform("uShadowOn"), shadows ? 1.f : 0.f);
  glUniform1i(meshProgram_.uniform("uShadowMap"), 1);
  glUniform1i(meshProgram_.uniform("uTexture"), kTilingTextureUnit);
  glActiveTexture(GL_TEXTURE1);
  // Texture 0 is harmless to the result: with uShadowOn at 0 the shader returns full sun before
  // any lookup.
  glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_.texture() : 0);
  glActiveTexture(GL_TEXTURE0);
  // The shader uses this in dot products without normalizing it.
  setVec3(meshProgram_.uniform("uLightDir"), look.toLight.normalized());
  setVec3(meshProgram_.uniform("uLightColor"), look.lightColor);
  setVec3(meshProgram_.uniform("uSkyAmbient"), look.skyAmbient);
  setVec3(meshProgram_.uniform("uGroundAmbient"), look.groundAmbient);
  setVec3(meshProgram_.uniform("uEye"), camera.eye);
  setVec3(meshProgram_.uniform("uFogColor"), look.horizon);
  // Fog follows 1 - exp(-d * d), with d reaching 1 at farPlane * fogReach. For a far plane of 100
  // and a reach of 0.55, fog is 63% at 55 units and about 96% at 100. Both factors must be above
  // zero.
  glUniform1f(meshProgram_.uniform("uFogDensity"), 1.f / (camera.farPlane * look.fogReach));
  // Outlined meshes come last, each over its own contour, so nothing drawn later hides a contour
  // the mesh does not cover.
  for (const MeshDraw& d : draws)
    if (d.outlineWidth <= 0) drawMesh(state, d, counts);
  if (!outlineProgram_) {
    for (const MeshDraw& d : draws)
      if (d.outlineWidth > 0) drawMesh(state, d, counts);
    return;
  }
  for (const MeshDraw& d : draws) {
    if (d.outlineWidth <= 0) continue;
    drawOutline(state, camera, d, width, height, counts);
    // drawOutline changed the program and turned depth writes off. The frame uniforms need no
    // second upload, since a program keeps its values.
    state.useProgram(meshProgram_.id());
    state.setDepth(true, true);
    drawMesh(state, d, counts);
  }
}

void ScenePass::drawMesh(GlState& state, const MeshDraw& d, FrameCounts& counts) {
  const GpuMesh& m = mesh(state, d.mesh);
  if (m.indexCount() == 0) return;
  float n[9];
  normalMatrix(d.model, n);
  const MeshUniforms& u = meshUniforms_;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, d.model.m);
  glUniformMatrix3fv(u.normal, 1, GL_FALSE, n);
  glUniform4f(u.color, d.color.r, d.color.g, d.color.b, d.color.a);
  const engine::Color& second = d.surface.second;
  glUniform4f(u.second, second.r, second.g, second.b, second.a);
  glUniform1i(u.pattern, d.surface.pattern);
  glUniform1f(u.patternScale, d.surface.patternScale);
  glUniform1f(u.gloss, d.surface.gloss);
  // 0 means no texture; the shader then uses the pattern or the plain colour, and the scale and
  // offset are not read.
  const GLuint texture = textures_.get(d.surface.texture);
  glUniform1i(u.textured, texture ? 1 : 0);
  if (texture) {
    bindTilingTexture(texture);
    glUniform2f(u.textureScale, d.surface.textureScale.x, d.surface.textureScale.y);
    glUniform2f(u.textureOffset, d.surface.textureOffset.x, d.surface.textureOffset.y);
  }
  const engine::Color& glow = d.surface.emission;
  glUniform3f(u.emission, glow.r, glow.g, glow.b);
  state.bindVertexArray(m.vao());
  // Indices are 16-bit, and the null pointer means offset 0 in the index buffer bound to the
  // vertex array.
  glDrawElements(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_SHORT, nullptr);
  ++counts.drawCalls;
  ++counts.meshes;
  counts.triangles += m.indexCount() / 3;
}

// Two bands: a dark edge, then the outline's colour inside it, so even a pale outline stands off
// a pale ground. They test depth against what is already drawn but write none: the mesh drawn
// next covers them wherever it is.
void ScenePass::drawOutline(GlState& state, const CameraView& camera, const MeshDraw& d, int width, int height,
                            FrameCounts& counts) {
  const GpuMesh& m = mesh(state, d.mesh);
  if (m.indexCount() == 0) return;
  state.useProgram(outlineProgram_.id());
  // Without depth writes the second band is not blocked by the first, and the mesh is not blocked
  // by its own lifted contour.
  state.setDepth(true, false);
  const Mat4 viewProj = camera.projection * camera.view;
  glUniformMatrix4fv(outlineProgram_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
  setVec3(outlineProgram_.uniform("uEye"), camera.eye);
  // Clip space is 2 units tall, so widths scale with the picture: 8 pixels at the reference height
  // of 960 become 16 at 1920. The height / width factor keeps the contour equally thick sideways.
  const float perPixel = 2.f / kOutlineReferenceHeight;
  glUniform2f(outlineProgram_.uniform("uPixelsToClip"),
              perPixel * static_cast<float>(height) / static_cast<float>(width), perPixel);
  float n[9];
  normalMatrix(d.model, n);
  glUniformMatrix4fv(outlineProgram_.uniform("uModel"), 1, GL_FALSE, d.model.m);
  glUniformMatrix3fv(outlineProgram_.uniform("uNormalMatrix"), 1, GL_FALSE, n);
  state.bindVertexArray(m.vao());
  const engine::Vec3 toMesh = d.model.transformPoint({0, 0, 0}) - camera.eye;
  // An eye at the mesh's centre gives no direction to normalize, so the lift is then 0.
  const float depth = toMesh.length() > 1e-6f ? boxDepthAlong(d.model, toMesh.normalized()) : 0;
  const OutlineBands bands = outlineBands(d.outline, d.outlineWidth);
  for (const OutlineBand& band : bands.bands) {
    glUniform4f(outlineProgram_.uniform("uColor"), band.color.r, band.color.g, band.color.b, 1);
    glUniform1f(outlineProgram_.uniform("uPixels"), band.pixels);
    // Both bands get half the depth: a cube of side 2 seen face on has depth 2 and is lifted 1
    // unit, from its centre to its front face.
    glUniform1f(outlineProgram_.uniform("uLift"), band.liftShare * depth);
    glDrawElements(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_SHORT, nullptr);
    ++counts.drawCalls;
    counts.triangles += m.indexCount() / 3;
  }
}

}  // namespace render
