#pragma once
// The eye a scene is drawn from: the object's position and forward (+Z) axis, a vertical field
// of view in degrees and the near and far planes. The first enabled camera on an active object
// is the one drawn; backgroundColor tints the sky's zenith.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/reflection.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr const char* kTypeName = "Camera";

  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.30f, 0.62f, 0.96f, 1};

  void setFieldOfView(float degrees) { fieldOfView = degrees; }

  static void reflect(TypeBuilder<Camera>& b) {
    b.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("backgroundColor", &Camera::backgroundColor);
  }
};

}  // namespace engine
