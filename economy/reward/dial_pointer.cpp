/*
 * Lays the child dots out again in each late update, taking their direction from the pointer's own
 * z angle.
 */
#include "economy/reward/dial_pointer.h"

#include <cmath>

namespace economy {

void DialPointer::lateUpdate() {
  const float rad = transform().localEulerAngles().z * 3.14159265358979f / 180.f;
  const int n = transform().childCount();
  for (int i = 0; i < n; ++i) {
    // A lone dot goes to outerRadius, which also avoids dividing by n - 1 = 0.
    float r = n > 1 ? innerRadius + (outerRadius - innerRadius) * static_cast<float>(i) / static_cast<float>(n - 1)
                    : outerRadius;
    engine::Transform* dot = transform().child(i);
    // Angle 0 gives (0, r), straight up; 90 degrees gives (-r, 0), to the left.
    dot->localPosition = {-std::sin(rad) * r, std::cos(rad) * r, 0};
    dot->localRotation = engine::Quat::identity();
  }
}

void DialPointer::reflect(engine::TypeBuilder<DialPointer>& b) {
  b.field("innerRadius", &DialPointer::innerRadius).field("outerRadius", &DialPointer::outerRadius);
}

}  // namespace economy
