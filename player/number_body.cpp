// The number's contact box, sized by digit count, and its body's gravity.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/number.h"

namespace player {

void Number::SetCollider() {
  engine::BoxCollider* box = AllNumberCollider.get();
  if (!box || number < 10) return;  // a number below 10 keeps the box it had
  if (number <= 99) {
    box->center.x = -0.3594506f;
    box->size.x = -1.843156f;  // level data gives the width negative; only its magnitude counts
  } else if (number <= 999) {
    box->center = {-0.3452713f, 0.6604824f, box->center.z};
    box->size = {2.624481f, 1.37762f, box->size.z};
  } else {
    box->center.x = -0.3850904f;
    box->size.x = 3.344313f;
  }
}

void Number::setGravity(bool on) {
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->useGravity = on;
}

}  // namespace player
