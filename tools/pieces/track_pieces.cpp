#include "tools/pieces/track_pieces.h"

#include <algorithm>
#include <cmath>

#include "tools/pieces/shapes.h"

namespace tools {
namespace {

const Vec3 kWhite{1, 1, 1};
const Vec3 kMarking{1, 1, 1};
const Vec3 kAsphalt{0.55f, 0.58f, 0.65f};
const Vec3 kEdge{0.95f, 0.45f, 0.2f};
const Vec3 kDark{0.2f, 0.2f, 0.22f};
const Vec3 kArrow{1.0f, 0.85f, 0.2f};

Mesh painted(Mesh m, const Vec3& c) {
  paint(m, c);
  return m;
}

Mesh box() { return painted(bevelledBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, 0.06f), kWhite); }

Mesh ground() {
  Mesh m = painted(bevelledBox({-0.45f, -0.5f, -0.5f}, {0.45f, 0.4f, 0.5f}, 0), kAsphalt);
  for (float x : {-0.5f, 0.45f})
    m.append(painted(bevelledBox({x, -0.5f, -0.5f}, {x + 0.05f, 0.5f, 0.5f}, 0.01f), kEdge));
  return m;
}

// The ground's lane markings on their own, so a level can colour them apart from the ground: two
// dashed lines, thin slabs standing a hair above its top, split the strip into three lanes; eight
// dashes per unit of length. In the ground's coordinates: a template places it with these bounds.
Mesh laneLines() {
  Mesh m;
  for (float x : {-0.45f / 3, 0.45f / 3})
    for (int i = 0; i < 8; ++i) {
      float z = -0.5f + i / 8.0f;
      m.append(painted(bevelledBox({x - 0.01f, 0.4f, z + 0.02f}, {x + 0.01f, 0.404f, z + 0.08f}, 0), kMarking));
    }
  return m;
}

Mesh gate() {
  Mesh m;
  for (float x : {-0.5f, 0.4f})
    m.append(painted(bevelledBox({x, -0.5f, -0.5f}, {x + 0.1f, 0.5f, 0.5f}, 0.02f), kWhite));
  m.append(painted(bevelledBox({-0.4f, 0.3f, -0.3f}, {0.4f, 0.5f, 0.3f}, 0.02f), kWhite));
  // A see-through plane the gate's colour fills: thin, between the posts.
  m.append(painted(bevelledBox({-0.4f, -0.5f, -0.05f}, {0.4f, 0.3f, 0.05f}, 0), {0.85f, 0.85f, 0.85f}));
  return m;
}

Mesh cutter() {
  const int teeth = 10;
  const double pi = 3.14159265358979323846;
  Contour rim;
  for (int i = 0; i < teeth; ++i) {
    double a = 2 * pi * i / teeth, step = 2 * pi / teeth;
    rim.push_back({0.38 * std::cos(a), 0.38 * std::sin(a)});
    rim.push_back({0.5 * std::cos(a + step * 0.55), 0.5 * std::sin(a + step * 0.55)});
    rim.push_back({0.42 * std::cos(a + step * 0.7), 0.42 * std::sin(a + step * 0.7)});
  }
  Contour hole = circle(0, 0, 0.1, 8);
  std::reverse(hole.begin(), hole.end());  // holes run the other way round
  Mesh m = painted(prism({rim, hole}, -0.12f, 0.12f, 0), {0.85f, 0.87f, 0.9f});
  m.append(painted(prism({circle(0, 0, 0.16, 10)}, -0.5f, -0.12f, 0), kDark));
  m.append(painted(prism({circle(0, 0, 0.16, 10)}, 0.12f, 0.5f, 0), kDark));
  return fittedAcross(m);
}

Mesh ramp() {
  // Drawn across x as (z, y): low at the runner's side (-z), high at the far end (+z).
  Contour side{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}};
  Contour swapped;  // alongAxis('x') reads an outline as (y, z)
  for (auto& p : side) swapped.push_back({p[1], p[0]});
  Mesh m = alongAxis(prism({swapped}, -0.5f, 0.5f, 0.02f), 'x');
  paint(m, kWhite);
  paintTop(m, {0.9f, 0.9f, 0.95f});
  return m;
}

Mesh jumpPad() {
  Mesh m = painted(bevelledBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.3f, 0.5f}, 0.04f), kWhite);
  // Three chevrons pointing along +z, laid on the top face.
  for (int i = 0; i < 3; ++i) {
    double z = -0.3 + 0.25 * i;
    // alongAxis('y') reads an outline as (z, x).
    Contour chevron{{z, -0.35}, {z + 0.12, 0.0}, {z, 0.35}, {z - 0.08, 0.35}, {z + 0.04, 0.0}, {z - 0.08, -0.35}};
    m.append(painted(alongAxis(prism({chevron}, 0.3f, 0.5f, 0), 'y'), kArrow));
  }
  return m;
}

Mesh coin() {
  Mesh m = painted(prism({circle(0, 0, 0.5, 20)}, -0.1f, 0.1f, 0.03f), kWhite);
  // A raised star on both faces so the spin reads.
  Contour star;
  const double pi = 3.14159265358979323846;
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? 0.12 : 0.28, a = pi / 2 + pi * i / 5;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  m.append(painted(prism({star}, 0.1f, 0.13f, 0), {1.0f, 0.95f, 0.7f}));
  m.append(painted(prism({star}, -0.13f, -0.1f, 0), {1.0f, 0.95f, 0.7f}));
  return m;
}

Mesh stairStep() {
  Mesh m = painted(bevelledBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.45f, 0.5f}, 0.03f), kWhite);
  m.append(painted(bevelledBox({-0.5f, 0.45f, -0.5f}, {0.5f, 0.5f, -0.35f}, 0), kEdge));
  return m;
}

Mesh finishBlock() {
  Mesh m = painted(bevelledBox({-0.5f, -0.5f, -0.45f}, {0.5f, 0.5f, 0.45f}, 0.04f), kWhite);
  // A chequered band across both faces, two squares high, laid a hair off the faces.
  for (float face : {-0.451f, 0.451f})
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 8; ++col) {
        if ((row + col) % 2) continue;
        float x0 = -0.46f + col * 0.115f, x1 = x0 + 0.115f, y0 = 0.1f + row * 0.115f, y1 = y0 + 0.115f;
        if (face > 0)
          m.append(decal({x0, y0, face}, {x1, y0, face}, {x1, y1, face}, {x0, y1, face}, kDark));
        else
          m.append(decal({x1, y0, face}, {x0, y0, face}, {x0, y1, face}, {x1, y1, face}, kDark));
      }
  return m;
}

// A loose number's body: an upright tile with rounded corners and a darker rim around its faces,
// so the label's number reads as a figure standing on the track.
Mesh numberToken() {
  const double pi = 3.14159265358979323846;
  auto rounded = [&](double half, double r) {
    Contour c;
    const double centres[4][2] = {
        {half - r, half - r}, {-(half - r), half - r}, {-(half - r), -(half - r)}, {half - r, -(half - r)}};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i <= 2; ++i) {
        double a = pi / 2 * k + pi / 4 * i;
        c.push_back({centres[k][0] + r * std::cos(a), centres[k][1] + r * std::sin(a)});
      }
    return c;
  };
  Mesh m = painted(prism({rounded(0.5, 0.16)}, -0.35f, 0.35f, 0.04f), {0.72f, 0.72f, 0.76f});
  for (float z : {-0.5f, 0.35f}) m.append(painted(prism({rounded(0.4, 0.1)}, z, z + 0.15f, 0), kWhite));
  return m;
}

// A pick-up pad with a horseshoe magnet standing proud of it: red arms, silver poles.
Mesh magnetPad() {
  const double pi = 3.14159265358979323846;
  Mesh m = painted(alongAxis(prism({circle(0, 0, 0.5, 16)}, -0.5f, 0.05f, 0), 'y'), kWhite);
  // alongAxis('y') reads an outline as (z, x); the poles point toward the runner (-z).
  Contour horseshoe;
  for (int i = 0; i <= 8; ++i) {
    double a = pi * i / 8;
    horseshoe.push_back({0.05 + 0.32 * std::sin(a), 0.32 * std::cos(a)});
  }
  horseshoe.push_back({-0.3, -0.32});
  horseshoe.push_back({-0.3, -0.14});
  for (int i = 8; i >= 0; --i) {
    double a = pi * i / 8;
    horseshoe.push_back({0.05 + 0.14 * std::sin(a), 0.14 * std::cos(a)});
  }
  horseshoe.push_back({-0.3, 0.14});
  horseshoe.push_back({-0.3, 0.32});
  std::reverse(horseshoe.begin(), horseshoe.end());
  m.append(painted(alongAxis(prism({horseshoe}, 0.05f, 0.42f, 0), 'y'), {0.92f, 0.2f, 0.22f}));
  for (double x : {-0.23, 0.23}) {
    Contour pole{{-0.3, x - 0.09}, {-0.18, x - 0.09}, {-0.18, x + 0.09}, {-0.3, x + 0.09}};
    m.append(painted(alongAxis(prism({pole}, 0.05f, 0.5f, 0), 'y'), {0.88f, 0.9f, 0.95f}));
  }
  return m;
}

// Arrows pointing down the track on a pad, `arrows` rows; the pad is shaded darker than its
// arrows so they show in any material colour.
Mesh arrowPad(int arrows, const Vec3& arrow) {
  Mesh m = painted(bevelledBox({-0.5f, -0.5f, -0.5f}, {0.5f, 0.1f, 0.5f}, 0.02f), {0.55f, 0.55f, 0.58f});
  const double step = 0.9 / arrows;
  for (int i = 0; i < arrows; ++i) {
    double z = -0.45 + step * (i + 0.35);
    // alongAxis('y') reads an outline as (z, x).
    Contour chevron{{z, -0.3},
                    {z + step * 0.45, 0.0},
                    {z, 0.3},
                    {z - step * 0.3, 0.3},
                    {z + step * 0.15, 0.0},
                    {z - step * 0.3, -0.3}};
    m.append(painted(alongAxis(prism({chevron}, 0.1f, 0.5f, 0), 'y'), arrow));
  }
  return m;
}

// A slide: a long mat with raised white rails along both sides and lighter lanes between.
Mesh slideMat() {
  Mesh m = painted(bevelledBox({-0.45f, -0.5f, -0.5f}, {0.45f, 0.1f, 0.5f}, 0), {0.82f, 0.82f, 0.86f});
  for (float x : {-0.5f, 0.43f})
    m.append(painted(bevelledBox({x, -0.5f, -0.5f}, {x + 0.07f, 0.5f, 0.5f}, 0.01f), kWhite));
  for (float x : {-0.3f, -0.05f, 0.2f})
    m.append(decal({x, 0.101f, 0.5f}, {x + 0.1f, 0.101f, 0.5f}, {x + 0.1f, 0.101f, -0.5f}, {x, 0.101f, -0.5f}, kWhite));
  return m;
}

// A wall that wears down: courses of bricks, each a bevelled block proud of the darker mortar.
Mesh brickWall() {
  Mesh m = painted(bevelledBox({-0.5f, -0.5f, -0.3f}, {0.5f, 0.5f, 0.3f}, 0), {0.62f, 0.6f, 0.6f});
  const int courses = 4, perCourse = 4;
  const float h = 1.0f / courses, w = 1.0f / perCourse, gap = 0.012f;
  for (int row = 0; row < courses; ++row) {
    const float y0 = -0.5f + row * h;
    const float shift = row % 2 ? w / 2 : 0;
    for (int col = -1; col < perCourse; ++col) {
      float x0 = std::max(-0.5f, -0.5f + shift + col * w), x1 = std::min(0.5f, -0.5f + shift + (col + 1) * w);
      if (x1 - x0 < 0.05f) continue;
      m.append(painted(bevelledBox({x0 + gap, y0 + gap * 2, -0.5f}, {x1 - gap, y0 + h - gap * 2, 0.5f}, 0), kWhite));
    }
  }
  return m;
}

// A shard of a broken mesh: a wedge, the unit box cut along its diagonal.
Mesh triangleShard() {
  Contour wedge{{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}};
  return painted(prism({wedge}, -0.5f, 0.5f, 0), kWhite);
}

}  // namespace

std::vector<TrackPiece> trackPieces() {
  return {{"box", box()},
          {"ground", ground()},
          {"lane_lines", laneLines()},
          {"gate", gate()},
          {"cutter", cutter()},
          {"ramp", ramp()},
          {"jump_pad", jumpPad()},
          {"coin", coin()},
          {"stair_step", stairStep()},
          {"finish_block", finishBlock()},
          {"number_token", numberToken()},
          {"magnet_pad", magnetPad()},
          {"booster_pad", arrowPad(3, kWhite)},
          {"slide_mat", slideMat()},
          {"brick_wall", brickWall()},
          {"triangle", triangleShard()}};
}

}  // namespace tools
