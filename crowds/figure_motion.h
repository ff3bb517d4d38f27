#pragma once
// The animator states the crowd code moves a figure between. A figure's template plays "Run" by
// default; the boolean "Stand" sends it to "Idle" and back (a figure that has reached the point
// it runs to stands there), and "Dance" is the celebration's hop.
#include "engine/engine.h"

namespace crowds {

inline constexpr const char* kStandBool = "Stand";
inline constexpr const char* kDanceState = "Dance";

// Tells the figure's animator whether it stands still; a figure without one is left alone.
void showStanding(engine::GameObject& figure, bool standing);
// Starts the figure's celebration hop when its animator has the state.
void startDance(engine::GameObject& figure);

}  // namespace crowds
