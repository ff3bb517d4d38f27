#pragma once
// How a crowd figure stands this frame, from what its Animator holds: the state "Run" swings the
// arms and legs against each other and bobs the body; "Dance" hops the whole figure with its arms
// up; any other state, or a switched-off animator, stands. The point in the cycle is the state's
// clip time, shifted per figure by its place among its siblings so a crowd does not move in step.
#include <vector>

#include "render/math/mat4.h"
#include "render/scene/draw_list.h"
#include "render/scene/figure_rig.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace render {

enum class FigureMotion { Stand, Run, Hop };

struct FigurePose {
  float legSwing = 0;  // degrees about the hip, the left leg one way and the right one the other
  float armSwing = 0;  // degrees about the shoulder, each arm against the leg on its side
  float armRaise = 0;  // degrees outward and up, both arms alike
  float lift = 0;      // the whole figure, in its own units
};

FigureMotion motionOf(const engine::Animator* animator);
// phase: cycles of the clip, any value (only its fraction counts).
FigurePose poseAt(FigureMotion motion, float phase);
// Where the cycle stands for this figure.
float phaseOf(const engine::GameObject& figure, const engine::Animator* animator);

// The matrix that takes the unit box of a part's mesh to its posed place in the figure's own
// coordinates.
Mat4 partMatrix(const FigurePart& part, const FigurePose& pose);

// One draw per part: `model` is what the whole figure's mesh would be drawn with (its unit box
// onto the filter's bounds and into the world).
void appendFigureDraws(const FigureRig& rig, const FigurePose& pose, const Mat4& model, const engine::Color& color,
                       std::vector<MeshDraw>& out);

}  // namespace render
