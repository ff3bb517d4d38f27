/*
 * Keeps a name and a collision mask for each layer, starting with all pairs colliding. Bit b in
 * layer a's mask tells whether a touches b.
 */
#include "engine/physics/layer_table.h"

namespace engine {

LayerTable::LayerTable() {
  masks_.fill(0xffffffffu);
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int LayerTable::nameToLayer(const std::string& name) const {
  // Unnamed layers hold empty names, so an empty search would otherwise find layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& LayerTable::layerToName(int layer) const {
  // Static, because the returned reference must outlive the call.
  static const std::string kNone;
  return valid(layer) ? names_[static_cast<size_t>(layer)] : kNone;
}

void LayerTable::setName(int layer, const std::string& name) {
  if (valid(layer)) names_[static_cast<size_t>(layer)] = name;
}

// Both masks change to keep the answer symmetric: turning off 0 and 4 clears bit 4 of mask 0 and
// bit 0 of mask 4.
void LayerTable::setCollision(int a, int b, bool collide) {
  if (!valid(a) || !valid(b)) return;
  auto set = [collide](uint32_t& mask, int bit) {
    if (collide)
      mask |= 1u << bit;
    else
      mask &= ~(1u << bit);
  };
  set(masks_[static_cast<size_t>(a)], b);
  set(masks_[static_cast<size_t>(b)], a);
}

}  // namespace engine
