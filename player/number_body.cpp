// The number's contact box, sized by digit count, and its body's gravity.
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/number.h"

namespace player {

Number::ContactWidth Number::contactWidthFor(int number) {
  if (number < 10) return {};
  if (number <= 99) return {-0.3594506f, 1.843156f};
  if (number <= 999) return {-0.3452713f, 2.624481f};
  return {-0.3850904f, 3.344313f};
}

void Number::SetCollider() {
  engine::BoxCollider* box = AllNumberCollider.get();
  if (!box || number < 10) return;  // a number below 10 keeps the box it had
  const ContactWidth wide = contactWidthFor(number);
  if (number <= 99) {
    box->center.x = wide.centreX;
    box->size.x = -wide.width;  // level data gives the width negative; only its magnitude counts
  } else if (number <= 999) {
    box->center = {wide.centreX, 0.6604824f, box->center.z};
    box->size = {wide.width, 1.37762f, box->size.z};
  } else {
    box->center.x = wide.centreX;
    box->size.x = wide.width;
  }
}

void Number::setGravity(bool on) {
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->useGravity = on;
}

}  // namespace player
