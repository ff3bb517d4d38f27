#pragma once
// The 32 object layers: their names and which pairs of layers touch each other.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class LayerTable {
 public:
  static constexpr int kCount = 32;

  LayerTable();
  // -1 when no layer has that name.
  int nameToLayer(const std::string& name) const;
  // Empty for unnamed or out-of-range layers.
  const std::string& layerToName(int layer) const;
  void setName(int layer, const std::string& name);

  void setCollision(int a, int b, bool collide);
  bool collide(int a, int b) const { return valid(a) && valid(b) && (masks_[static_cast<size_t>(a)] >> b & 1u) != 0; }
  static bool valid(int layer) { return layer >= 0 && layer < kCount; }

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> masks_;
};

}  // namespace engine
