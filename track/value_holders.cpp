#include "track/value_holders.h"

namespace track {

// The label follows the value, so a block can never read "10" while it needs 50.
void CompleteObstacleValue::start() {
  if (Label) Label->setText(std::to_string(value));
}

}  // namespace track
