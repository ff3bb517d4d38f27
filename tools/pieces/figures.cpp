#include "tools/pieces/figures.h"

#include <cmath>

#include "tools/pieces/shapes.h"

namespace tools {
namespace {

const float kPi = 3.14159265358979f;
const Vec3 kWhite{1, 1, 1};
const Vec3 kTrousers{0.72f, 0.72f, 0.76f};
const Vec3 kShoes{0.28f, 0.28f, 0.3f};
const Vec3 kEyes{0.08f, 0.08f, 0.1f};
const Vec3 kHorn{1, 0.93f, 0.85f};

Mesh block(const Vec3& lo, const Vec3& hi, float bevel, const Vec3& color) {
  Mesh m = bevelledBox(lo, hi, bevel);
  paint(m, color);
  return m;
}

void flatTriangle(Mesh& m, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& color) {
  Vec3 n = normalize(cross(sub(b, a), sub(c, a)));
  uint32_t i = m.addVertex(a, n, color), j = m.addVertex(b, n, color), k = m.addVertex(c, n, color);
  m.addTriangle(i, j, k);
}

// A faceted ball: `slices` around, `stacks` from pole to pole, every face flat.
Mesh ball(const Vec3& center, float radius, int slices, int stacks, const Vec3& color) {
  auto at = [&](int stack, int slice) {
    // The poles are one exact point, so the faces around them close up.
    if (stack == 0 || stack == stacks) return Vec3{center[0], center[1] + (stack == 0 ? radius : -radius), center[2]};
    float polar = kPi * static_cast<float>(stack) / static_cast<float>(stacks);
    float around =
        2 * kPi * static_cast<float>(slice % slices) / static_cast<float>(slices) + kPi / static_cast<float>(slices);
    return Vec3{center[0] + radius * std::sin(polar) * std::cos(around), center[1] + radius * std::cos(polar),
                center[2] + radius * std::sin(polar) * std::sin(around)};
  };
  Mesh m;
  for (int st = 0; st < stacks; ++st)
    for (int sl = 0; sl < slices; ++sl) {
      Vec3 a = at(st, sl), b = at(st, sl + 1), c = at(st + 1, sl + 1), d = at(st + 1, sl);
      if (st > 0) flatTriangle(m, a, b, c, color);
      if (st < stacks - 1) flatTriangle(m, a, c, d, color);
    }
  return m;
}

// A pointed spike from a square base around `base` (in the plane across `up`) to `tip`.
Mesh spike(const Vec3& base, float half, const Vec3& tip, const Vec3& color) {
  Vec3 corners[4] = {{base[0] - half, base[1], base[2] - half},
                     {base[0] + half, base[1], base[2] - half},
                     {base[0] + half, base[1], base[2] + half},
                     {base[0] - half, base[1], base[2] + half}};
  Mesh m;
  for (int i = 0; i < 4; ++i) flatTriangle(m, corners[(i + 1) % 4], corners[i], tip, color);
  flatTriangle(m, corners[0], corners[1], corners[2], color);
  flatTriangle(m, corners[0], corners[2], corners[3], color);
  return m;
}

Mesh mirroredX(const Mesh& mesh) {
  Mesh out = mesh;
  for (auto& p : out.positions) p[0] = -p[0];
  for (auto& n : out.normals) n[0] = -n[0];
  for (size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
  return out;
}

// Turned half way round the vertical axis: what faced -z faces +z.
Mesh turned(const Mesh& mesh) {
  Mesh out = mesh;
  for (auto& p : out.positions) p = {-p[0], p[1], -p[2]};
  for (auto& n : out.normals) n = {-n[0], n[1], -n[2]};
  return out;
}

// Takes the limbs on +x (the right side of a figure facing -z) and mirrors them for the left,
// so both sides match exactly.
Figure assemble(std::string name, Mesh head, Mesh body, const Mesh& armRight, const Mesh& legRight) {
  return {std::move(name),
          {{"head", std::move(head)},
           {"body", std::move(body)},
           {"arm_l", mirroredX(armRight)},
           {"arm_r", armRight},
           {"leg_l", mirroredX(legRight)},
           {"leg_r", legRight}}};
}

Figure player() {
  // Faces -z: the eyes and the toes point that way.
  Mesh head = ball({0, 0.885f, 0}, 0.135f, 8, 5, kWhite);
  for (float x : {-0.05f, 0.05f})
    head.append(block({x - 0.022f, 0.885f, -0.142f}, {x + 0.022f, 0.935f, -0.1f}, 0, kEyes));
  Mesh body = block({-0.165f, 0.41f, -0.095f}, {0.165f, 0.765f, 0.095f}, 0, kWhite);
  Mesh arm = block({0.175f, 0.43f, -0.05f}, {0.265f, 0.75f, 0.05f}, 0, kWhite);
  Mesh leg = block({0.035f, 0.06f, -0.06f}, {0.145f, 0.44f, 0.06f}, 0, kTrousers);
  leg.append(block({0.03f, 0, -0.11f}, {0.15f, 0.07f, 0.07f}, 0, kShoes));
  return assemble("figure_player", head, body, arm, leg);
}

Figure enemy() {
  // Built facing -z like the player's figure, then turned to face +z: its crowd runs toward -z.
  Mesh head = block({-0.145f, 0.78f, -0.13f}, {0.145f, 1.04f, 0.13f}, 0, kWhite);
  for (float x : {-0.065f, 0.065f})
    head.append(block({x - 0.035f, 0.9f, -0.14f}, {x + 0.035f, 0.935f, -0.12f}, 0, kEyes));
  head.append(block({-0.08f, 0.82f, -0.14f}, {0.08f, 0.845f, -0.12f}, 0, kEyes));
  for (float side : {-1.f, 1.f})
    head.append(spike({side * 0.095f, 1.03f, 0}, 0.04f, {side * 0.2f, 1.2f, 0.01f}, kHorn));
  Mesh body = block({-0.25f, 0.36f, -0.14f}, {0.25f, 0.785f, 0.14f}, 0, kWhite);
  body.append(block({-0.255f, 0.42f, -0.145f}, {0.255f, 0.47f, 0.145f}, 0, kShoes));  // a belt
  for (float side : {-1.f, 1.f}) body.append(spike({side * 0.19f, 0.78f, 0}, 0.045f, {side * 0.24f, 0.9f, 0}, kHorn));
  Mesh arm = block({0.255f, 0.38f, -0.07f}, {0.385f, 0.775f, 0.07f}, 0, kWhite);
  Mesh leg = block({0.05f, 0.07f, -0.08f}, {0.2f, 0.38f, 0.08f}, 0, kTrousers);
  leg.append(block({0.045f, 0, -0.13f}, {0.205f, 0.08f, 0.085f}, 0, kShoes));
  Figure f = assemble("figure_enemy", head, body, arm, leg);
  // Each limb keeps its side of the body: the right arm moves to -x, the right of a figure facing +z.
  for (FigurePart& p : f.parts) p.mesh = turned(p.mesh);
  return f;
}

}  // namespace

Mesh Figure::whole() const {
  Mesh m;
  for (const FigurePart& p : parts) m.append(p.mesh);
  return m;
}

const std::vector<std::string>& figureRoles() {
  static const std::vector<std::string> roles{"head", "body", "arm_l", "arm_r", "leg_l", "leg_r"};
  return roles;
}

std::vector<Figure> figures() { return {player(), enemy()}; }

}  // namespace tools
