#pragma once
// Pairs of overlapping boxes among the moving shapes, through a uniform grid hashed into buckets:
// the cost grows with the number of shapes, not with how much they crowd along one axis. The
// grid is kept from step to step and filled again only when a shape's cells changed: a resting
// crowd costs a look at each box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/world_shape.h"

namespace engine {

class MovingGrid {
 public:
  // Calls f(a, b) once for every pair of the given items whose boxes overlap, a before b in
  // `values`. The same input gives the same calls in the same order.
  template <class F>
  void pairs(const std::vector<uint32_t>& values, const std::vector<Aabb>& boxes, F&& f);

 private:
  struct Cell {
    int32_t x, y, z;
    bool operator==(const Cell&) const = default;
  };
  struct Ref {
    Cell cell;
    uint32_t item;  // index into the input
  };
  void fill(const std::vector<uint32_t>& values, const std::vector<Aabb>& boxes);
  static int32_t cellCoord(float v) {
    // Far-off or broken coordinates land in the outermost cells rather than overflowing.
    float c = std::floor(v);
    if (!(c > -1e9f)) return -1000000000;
    if (!(c < 1e9f)) return 1000000000;
    return static_cast<int32_t>(c);
  }
  Cell cellOf(Vec3 p) const {
    return {cellCoord(p.x * inverseSize_), cellCoord(p.y * inverseSize_), cellCoord(p.z * inverseSize_)};
  }

  float size_ = 0;  // the cell size it was filled with, kept while the shapes' sizes stay near it
  float inverseSize_ = 1;
  std::vector<uint32_t> values_;       // the items it was filled with
  std::vector<uint32_t> large_;        // items spanning too many cells: tested against all
  std::vector<uint32_t> bucketStart_;  // refs_[bucketStart_[h] .. bucketStart_[h+1]) hash to h
  std::vector<Ref> refs_;
  std::vector<uint32_t> cursor_;
  std::vector<uint8_t> isLarge_;
  std::vector<Cell> rangeScratch_;  // each item's low and high cell
};

template <class F>
void MovingGrid::pairs(const std::vector<uint32_t>& values, const std::vector<Aabb>& boxes, F&& f) {
  fill(values, boxes);
  // A pair shares every cell its overlap covers; it is reported from the one holding the
  // overlap's low corner only.
  for (size_t h = 0; h + 1 < bucketStart_.size(); ++h) {
    for (uint32_t i = bucketStart_[h]; i < bucketStart_[h + 1]; ++i) {
      const Ref& p = refs_[i];
      const Aabb& a = boxes[p.item];
      for (uint32_t j = i + 1; j < bucketStart_[h + 1]; ++j) {
        const Ref& q = refs_[j];
        if (!(q.cell == p.cell)) continue;
        const Aabb& b = boxes[q.item];
        if (!a.overlaps(b)) continue;
        // The cell of the overlap's low corner, from the boxes' own low cells: a cell grows with
        // the coordinate, so the larger of the two corners lies in the larger of their cells.
        const Cell& la = rangeScratch_[2 * p.item];
        const Cell& lb = rangeScratch_[2 * q.item];
        if (std::max(la.x, lb.x) != p.cell.x || std::max(la.y, lb.y) != p.cell.y || std::max(la.z, lb.z) != p.cell.z)
          continue;
        if (p.item < q.item)
          f(values[p.item], values[q.item]);
        else
          f(values[q.item], values[p.item]);
      }
    }
  }
  for (uint32_t l : large_)
    for (uint32_t k = 0; k < boxes.size(); ++k) {
      if (k == l || (isLarge_[k] && k < l) || !boxes[l].overlaps(boxes[k])) continue;
      if (l < k)
        f(values[l], values[k]);
      else
        f(values[k], values[l]);
    }
}

}  // namespace engine
