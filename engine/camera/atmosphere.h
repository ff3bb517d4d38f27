#pragma once
// How the air of a scene looks: the sky's colour overhead and at the horizon, and the fog that
// fades distant things into the horizon colour. The first enabled one on an active object is
// drawn; without one the camera's background tints the zenith and the renderer keeps its own
// horizon and fog.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflection.h"

namespace engine {

class Atmosphere : public Component {
 public:
  static constexpr const char* kTypeName = "Atmosphere";

  Color skyColor{0.30f, 0.62f, 0.96f, 1};     // overhead
  Color horizonColor{0.72f, 0.87f, 1.0f, 1};  // the sky at the horizon, and the fog
  float fogReach = 0.55f;                     // share of the far plane where fog is about two thirds in

  static void reflect(TypeBuilder<Atmosphere>& b) {
    b.field("skyColor", &Atmosphere::skyColor)
        .field("horizonColor", &Atmosphere::horizonColor)
        .field("fogReach", &Atmosphere::fogReach);
  }
};

}  // namespace engine
