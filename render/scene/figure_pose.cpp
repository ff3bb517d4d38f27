/*
 * Animates box figures without a skeleton: an animator's state picks a motion, its time gives a
 * phase, and the two give a pose of a few angles and a lift. appendFigureDraws turns that pose
 * into one draw per part of the rig, through partMatrix. A pose depends only on motion and phase,
 * so nothing is carried from frame to frame.
 */
#include "render/scene/figure_pose.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/game_object.h"

namespace render {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kLegSwing = 38, kArmSwing = 42, kBob = 0.035f;
constexpr float kHopHeight = 0.32f, kHopArms = 150, kHopWave = 18;
// Apart enough that neighbours are rarely in step, the same every run.
constexpr float kGoldenStep = 0.618034f;

// Stays in 0..1 for negative input too: -0.25 gives 0.75.
float fraction(float v) { return v - std::floor(v); }

// The joint a limb turns about: shoulder or hip.
engine::Vec3 topCenter(const FigureBox& b) { return {b.center().x, b.max.y, b.center().z}; }

// Read right to left: the pivot moves to the origin, the turn applies, the pivot moves back.
Mat4 about(engine::Vec3 pivot, const engine::Quat& turn) {
  return Mat4::translation(pivot) * Mat4::rotation(turn) * Mat4::translation(pivot * -1.f);
}

}  // namespace

FigureMotion motionOf(const engine::Animator* animator) {
  if (!animator || !animator->enabled()) return FigureMotion::Stand;
  const std::string& state = animator->currentState();
  if (state == "Run") return FigureMotion::Run;
  if (state == "Dance") return FigureMotion::Hop;
  return FigureMotion::Stand;
}

float phaseOf(const engine::GameObject& figure, const engine::Animator* animator) {
  const float clip = animator ? animator->normalizedTime() : 0;
  return clip + kGoldenStep * static_cast<float>(figure.transform().siblingIndex());
}

FigurePose poseAt(FigureMotion motion, float phase) {
  FigurePose p;
  const float a = kTwoPi * fraction(phase);
  switch (motion) {
    case FigureMotion::Stand:
      break;
    case FigureMotion::Run:
      p.legSwing = kLegSwing * std::sin(a);
      p.armSwing = kArmSwing * std::sin(a);
      // Highest as the legs pass each other, twice a cycle.
      p.lift = kBob * std::fabs(std::cos(a));
      break;
    case FigureMotion::Hop:
      // Half the angle gives one hop per cycle: on the ground at phase 0, at the full 0.32 at
      // phase 0.5.
      p.lift = kHopHeight * std::fabs(std::sin(a / 2));
      p.armRaise = kHopArms + kHopWave * std::sin(a);
      break;
  }
  return p;
}

// Applied right to left: the unit box is sized and placed as the part, turned about its joint,
// then lifted with the whole figure. Arm and leg of one side swing by opposite signs, as in a
// walk.
Mat4 partMatrix(const FigurePart& part, const FigurePose& pose) {
  const FigureBox& b = part.bounds;
  Mat4 turn;
  const engine::Vec3 right = engine::Vec3::right(), forward = engine::Vec3::forward();
  switch (part.role) {
    case FigureRole::Head:
    case FigureRole::Body:
      break;
    case FigureRole::ArmLeft:
      turn = about(topCenter(b),
                   engine::Quat::angleAxis(-pose.armRaise, forward) * engine::Quat::angleAxis(-pose.armSwing, right));
      break;
    case FigureRole::ArmRight:
      turn = about(topCenter(b),
                   engine::Quat::angleAxis(pose.armRaise, forward) * engine::Quat::angleAxis(pose.armSwing, right));
      break;
    case FigureRole::LegLeft:
      turn = about(topCenter(b), engine::Quat::angleAxis(pose.legSwing, right));
      break;
    case FigureRole::LegRight:
      turn = about(topCenter(b), engine::Quat::angleAxis(-pose.legSwing, right));
      break;
  }
  return Mat4::translation({0, pose.lift, 0}) * turn * Mat4::translation(b.center()) * Mat4::scale(b.size());
}

void appendFigureDraws(const FigureRig& rig, const FigurePose& pose, const Mat4& model, const engine::Color& color,
                       std::vector<MeshDraw>& out) {
  // The whole mesh's unit box maps onto the figure's bounds; undo that to work in its own units.
  engine::Vec3 size = rig.bounds.size();
  // A flat axis would divide by zero below; 1 leaves it unscaled.
  for (int k = 0; k < 3; ++k)
    if (size[k] < 1e-6f) size[k] = 1;
  // With bounds of y 0..2, a point at y 2 becomes (2 - 1) / 2 = 0.5, the top of the unit box that
  // model expects.
  const Mat4 ownUnits =
      model * Mat4::scale({1 / size.x, 1 / size.y, 1 / size.z}) * Mat4::translation(rig.bounds.center() * -1.f);
  for (const FigurePart& part : rig.parts) {
    MeshDraw d{part.mesh, ownUnits * partMatrix(part, pose), color};
    // Marks the draw for batchPosedParts, which merges it if it is opaque.
    d.posedPart = true;
    out.push_back(std::move(d));
  }
}

}  // namespace render
