/*
 * An outline with alpha 0.01 or less counts as invisible.
 */
#include "engine/mesh/outline.h"

namespace engine {

bool Outline::shows() const { return enabled() && OutlineWidth > 0 && OutlineColor.a > 0.01f; }

}  // namespace engine
