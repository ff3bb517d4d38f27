/*
 * Owns the fonts, the passes and the cached GL state, and runs them in a fixed order for each
 * frame. The constructor loads the fonts and initialises every pass, so draw only has to gather
 * data from the world and hand it on. A draw clears the picture, merges posed figure parts into
 * meshes of the frame, then draws the scene, particles, world texts and UI over one another. The
 * passes share state_, and the costs add up in counts_.
 */
#include "render/renderer.h"

#include "engine/world.h"
#include "render/scene/atmosphere_look.h"
#include "render/scene/figure_batch.h"

namespace render {

namespace {
// Every pass reports through the options' reporter; without one, problems go unheard.
RendererOptions withReporter(RendererOptions options) {
  if (!options.report) options.report = [](const std::string&) {};
  return options;
}
}  // namespace

// options_ is declared before the members that read it, so its reporter is already filled in when
// they are built.
Renderer::Renderer(RendererOptions options)
    : options_(withReporter(std::move(options))),
      atlas_(FontAtlas::bake(options_.fontPath, options_.fontPixelHeight, 1024,
                             FontAtlas::numeralDigitFonts(options_.fontPath))),
      worldFonts_(AtlasFonts::load(options_.read, options_.report)),
      scene_(options_.report, options_.read),
      figures_(options_.read, options_.report),
      worldText_(options_.report),
      particles_(options_.report),
      ui_(options_.report) {
  if (!atlas_.error().empty()) options_.report(atlas_.error() + "; texts are not drawn");
  for (const std::string& e : atlas_.extraErrors()) options_.report(e);
  // Each init runs whatever the others returned; joining the calls with && would leave later
  // passes uninitialised after one failure.
  bool sceneOk = scene_.init(state_);
  bool particlesOk = particles_.init(state_);
  bool uiOk = ui_.init(state_, atlas_);
  bool textOk = worldText_.init(state_, worldFonts_);
  ready_ = sceneOk && particlesOk && uiOk && textOk;
}

void Renderer::draw(const engine::World& world, int width, int height, const Overlay* overlay) {
  draw(world, width, height, Viewport{0, 0, width, height}, overlay);
}

void Renderer::draw(const engine::World& world, int frameWidth, int frameHeight, const Viewport& game,
                    const Overlay* overlay) {
  // Reset ahead of the size check, so a skipped frame counts as zero cost.
  counts_ = FrameCounts{};
  if (frameWidth <= 0 || frameHeight <= 0 || game.width <= 0 || game.height <= 0) return;
  const int width = game.width, height = game.height;
  // glClear leaves the depth buffer alone while depth writes are off, and the particle pass turns
  // them off.
  state_.setDepth(true, true);
  if (!(game == Viewport{0, 0, frameWidth, frameHeight})) {
    state_.setViewport(frameWidth, frameHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  state_.setViewport(game);
  CameraView camera = cameraView(world, static_cast<float>(width) / static_cast<float>(height));
  // A copy, so an Atmosphere colours this frame without changing the look that callers set.
  Look look = look_;
  applyAtmosphere(world, look, camera);
  // Clears stop at the scissor box, viewports do not.
  glEnable(GL_SCISSOR_TEST);
  glScissor(game.x, game.y, game.width, game.height);
  glClearColor(look.horizon.x, look.horizon.y, look.horizon.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  auto reportOnce = [this](const std::string& message) {
    if (reported_.insert(message).second) options_.report(message);
  };
  FigureBatchFrame posed =
      batchPosedParts(collectMeshDraws(world, &figures_, reportOnce),
                      [this](const std::string& name) -> const MeshData& { return scene_.libraryMesh(name); });
  // Merged vertices already lie in the world and carry their tint, hence the default matrix and
  // white. Each mesh is set before scene_.draw, under the name its draw uses.
  for (size_t i = 0; i < posed.meshes.size(); ++i) {
    scene_.setFrameMesh(state_, posedBatchName(i), posed.meshes[i]);
    posed.remaining.push_back({posedBatchName(i), Mat4{}, {1, 1, 1, 1}});
  }
  scene_.draw(state_, camera, posed.remaining, look, width, height, counts_);
  // After the scene, because particles blend over its colours and are tested against its depth.
  particles_.draw(state_, camera, collectParticles(world, ParticlePass::kMaxParticles, particleEvery_), counts_);
  buildWorldTextBatch(world, worldFonts_, camera, worldTextVertices_);
  worldText_.draw(state_, camera, worldTextVertices_);
  buildUiBatch(world, atlas_, uiVertices_);
  // Joins the UI's own vertex list at the end, so it lands on top and costs no extra draw call.
  if (overlay) appendOverlay(*overlay, atlas_, uiVertices_);
  ui_.draw(state_, uiVertices_, width, height);
  if (!uiVertices_.empty()) {
    ++counts_.drawCalls;
    counts_.triangles += static_cast<long long>(uiVertices_.size() / 3);
  }
}

}  // namespace render
