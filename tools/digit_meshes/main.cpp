// digit_meshes OUT_DIR [--fonts DIR]: the ten digits of each numeral style extruded from the Noto
// fonts' outlines into OUT_DIR/<name>.glb, listed with their bounds in OUT_DIR/meshes.json.
// Every style's tallest digit is 1.2 units high (the player's digit height), standing on the
// baseline at y = 0, centred on x = 0, 0.3 units deep centred on z = 0; the digits of one style
// keep their proportions to each other so spacing by width sees the font's real widths.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tools/common/glb.h"
#include "tools/common/mesh_checks.h"
#include "tools/common/mesh_index.h"
#include "tools/glyphs/digit_styles.h"
#include "tools/glyphs/extrude.h"
#include "tools/glyphs/font_tool_args.h"
#include "tools/glyphs/tessellate.h"

namespace {

constexpr double kDigitHeight = 1.2;
// Curve pieces no longer than this share of the em: smooth at the size a digit is seen.
constexpr double kCurveStep = 0.025;

std::vector<tools::MeshIndexEntry> makeStyle(const tools::DigitStyle& style, const std::string& fontFolder,
                                             const std::string& outDir) {
  tools::Font font(fontFolder + "/" + style.fontFile);
  std::vector<std::vector<tools::Contour>> glyphs;
  double top = 0;
  for (int d = 0; d < 10; ++d) {
    int cp = style.zeroCodepoint + d;
    if (!font.hasGlyph(cp)) throw std::runtime_error(font.path() + ": no glyph for U+" + std::to_string(cp));
    glyphs.push_back(tools::fillBoundary(font.contours(cp, kCurveStep * font.unitsPerEm())));
    for (auto& loop : glyphs.back())
      for (auto& p : loop) top = std::max(top, p[1]);
  }
  if (top <= 0) throw std::runtime_error(font.path() + ": the digits have no height");
  double scale = kDigitHeight / top;

  std::vector<tools::MeshIndexEntry> entries;
  for (int d = 0; d < 10; ++d) {
    auto& loops = glyphs[d];
    double left = 1e30, right = -1e30;
    for (auto& loop : loops)
      for (auto& p : loop) left = std::min(left, p[0]), right = std::max(right, p[0]);
    double middle = (left + right) / 2;
    for (auto& loop : loops)
      for (auto& p : loop) p = {(p[0] - middle) * scale, p[1] * scale};

    std::string name = style.meshPrefix + std::to_string(d);
    tools::Mesh mesh = tools::extrude(loops, {});
    std::string problem = tools::closedSurfaceProblem(mesh);
    if (!problem.empty()) throw std::runtime_error(name + ": surface not closed: " + problem);
    if (tools::signedVolume(mesh) <= 0) throw std::runtime_error(name + ": surface faces inward");
    tools::writeGlb(mesh, name, outDir + "/" + name + ".glb");
    tools::Box box = tools::boundsOf(mesh);
    entries.push_back({name, "digits", style.style, box});
    std::printf("%-16s %5zu triangles, size %.4f x %.4f x %.4f\n", name.c_str(), mesh.triangleCount(), box.size()[0],
                box.size()[1], box.size()[2]);
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  tools::FontToolArgs args;
  if (auto done =
          tools::parseFontToolArgs(argc, argv,
                                   "digit_meshes: extrudes the digits of the three numeral styles from the Noto "
                                   "fonts into glTF meshes and their index",
                                   args))
    return *done;
  const std::string& outDir = args.outDir;
  const std::string& fontFolder = args.fontFolder;
  try {
    std::filesystem::create_directories(outDir);
    std::vector<tools::MeshIndexEntry> entries;
    for (const auto& style : tools::digitStyles()) {
      auto made = makeStyle(style, fontFolder, outDir);
      entries.insert(entries.end(), made.begin(), made.end());
    }
    tools::updateMeshIndex(outDir, "digits", entries);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "digit_meshes: %s\n", e.what());
    return 1;
  }
  return 0;
}
