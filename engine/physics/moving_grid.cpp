#include "engine/physics/moving_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A box over more cells than this is paired by a plain scan instead.
constexpr int64_t kMaxCellsPerBox = 64;

// The cell size follows the shapes' typical size only once it has drifted this far: which pairs
// are found does not depend on it, only what finding them costs, and a size kept lets a grid
// whose shapes stayed in their cells be used again as it is.
constexpr float kSizeDrift = 1.5f;

// Neighbours along x land in neighbouring buckets: shapes listed in the order they stand (a
// crowd's rows, a track's objects) fill and read the buckets front to back instead of all over.
uint32_t hashCell(int32_t x, int32_t y, int32_t z) {
  return static_cast<uint32_t>(x) + static_cast<uint32_t>(y) * 19349663u + static_cast<uint32_t>(z) * 83492791u;
}

}  // namespace

void MovingGrid::fill(const std::vector<uint32_t>& values, const std::vector<Aabb>& boxes) {
  // Cells twice as wide as a typical shape: each shape covers a few cells, each cell holds a few.
  double extent = 0;
  size_t counted = 0;
  for (const Aabb& b : boxes) {
    Vec3 d = b.hi - b.lo;
    float e = std::max({d.x, d.y, d.z});
    if (e >= 0 && e < 1e6f) {
      extent += e;
      ++counted;
    }
  }
  float size = std::max(counted ? static_cast<float>(2 * extent / static_cast<double>(counted)) : 1.f, 1e-3f);
  std::vector<Cell>& ranges = rangeScratch_;
  const bool sameItems = values == values_ && ranges.size() == boxes.size() * 2;
  if (sameItems && size <= size_ * kSizeDrift && size * kSizeDrift >= size_) {
    bool moved = false;
    for (uint32_t k = 0; k < boxes.size() && !moved; ++k)
      moved = !(cellOf(boxes[k].lo) == ranges[2 * k]) || !(cellOf(boxes[k].hi) == ranges[2 * k + 1]);
    if (!moved) return;
  } else {
    size_ = size;
    inverseSize_ = 1.f / size;
  }
  if (!sameItems) values_ = values;

  large_.clear();
  refs_.clear();
  isLarge_.assign(boxes.size(), 0);
  size_t total = 0;
  ranges.resize(boxes.size() * 2);
  for (uint32_t k = 0; k < boxes.size(); ++k) {
    Cell lo = cellOf(boxes[k].lo), hi = cellOf(boxes[k].hi);
    int64_t sx = int64_t{hi.x} - lo.x + 1, sy = int64_t{hi.y} - lo.y + 1, sz = int64_t{hi.z} - lo.z + 1;
    bool fits = sx > 0 && sy > 0 && sz > 0 && sx <= kMaxCellsPerBox && sy <= kMaxCellsPerBox && sz <= kMaxCellsPerBox;
    int64_t cells = fits ? sx * sy * sz : 0;
    ranges[2 * k] = lo;
    ranges[2 * k + 1] = hi;
    if (!fits || cells > kMaxCellsPerBox) {
      isLarge_[k] = 1;
      large_.push_back(k);
    } else {
      total += static_cast<size_t>(cells);
    }
  }
  size_t buckets = 16;
  while (buckets < total) buckets *= 2;
  const uint32_t mask = static_cast<uint32_t>(buckets - 1);
  bucketStart_.assign(buckets + 1, 0);
  auto each = [&](uint32_t k, auto&& g) {
    const Cell lo = ranges[2 * k], hi = ranges[2 * k + 1];
    for (int32_t x = lo.x; x <= hi.x; ++x)
      for (int32_t y = lo.y; y <= hi.y; ++y)
        for (int32_t z = lo.z; z <= hi.z; ++z) g(Cell{x, y, z});
  };
  for (uint32_t k = 0; k < boxes.size(); ++k)
    if (!isLarge_[k]) each(k, [&](Cell c) { ++bucketStart_[(hashCell(c.x, c.y, c.z) & mask) + 1]; });
  for (size_t h = 1; h < bucketStart_.size(); ++h) bucketStart_[h] += bucketStart_[h - 1];
  refs_.resize(total);
  cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (uint32_t k = 0; k < boxes.size(); ++k)
    if (!isLarge_[k]) each(k, [&](Cell c) { refs_[cursor_[hashCell(c.x, c.y, c.z) & mask]++] = {c, k}; });
}

}  // namespace engine
