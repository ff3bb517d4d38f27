/*
 * Builds the tree by halving the items at the median, and holds the box test that ray walks use.
 * Each node is appended before its children, so a left child directly follows its parent and only
 * the right one's index is stored. Items are reordered in place, which lets a leaf name its own as
 * one range.
 */
#include "engine/physics/static_tree.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint32_t kLeafSize = 4;
}

void StaticTree::build(std::vector<Item> items) {
  items_ = std::move(items);
  nodes_.clear();
  // buildNode reads its first item unconditionally, so it must not run on an empty list.
  if (items_.empty()) return;
  nodes_.reserve(items_.size() * 2 / kLeafSize + 2);
  buildNode(0, static_cast<uint32_t>(items_.size()));
}

uint32_t StaticTree::buildNode(uint32_t first, uint32_t count) {
  // Kept as an index because the recursive calls append to nodes_ and could leave a reference
  // dangling.
  uint32_t index = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({});
  Aabb box = items_[first].box;
  for (uint32_t i = first + 1; i < first + count; ++i) box = box.merged(items_[i].box);
  nodes_[index].box = box;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  // Median split along the longest side of the box of centres; the depth stays logarithmic, so
  // the fixed query stack of 64 is plenty.
  Aabb centres{items_[first].box.lo + items_[first].box.hi, items_[first].box.lo + items_[first].box.hi};
  for (uint32_t i = first; i < first + count; ++i) {
    Vec3 c = items_[i].box.lo + items_[i].box.hi;
    centres = centres.merged({c, c});
  }
  Vec3 ext = centres.hi - centres.lo;
  int axis = ext.x >= ext.y && ext.x >= ext.z ? 0 : (ext.y >= ext.z ? 1 : 2);
  uint32_t half = count / 2;
  auto begin = items_.begin() + first;
  std::nth_element(begin, begin + half, begin + count, [axis](const Item& a, const Item& b) {
    float ca = a.box.lo[axis] + a.box.hi[axis], cb = b.box.lo[axis] + b.box.hi[axis];
    // Equal centres are ordered by value, keeping the comparison consistent.
    return ca != cb ? ca < cb : a.value < b.value;
  });
  buildNode(first, half);
  uint32_t right = buildNode(first + half, count - half);
  nodes_[index].right = right;
  return index;
}

bool StaticTree::rayHitsBox(const Aabb& b, Vec3 origin, Vec3 inv, float maxDistance) {
  // Starting at 0 makes a ray that begins inside the box count as a hit.
  float enter = 0, leave = maxDistance;
  for (int i = 0; i < 3; ++i) {
    float t0 = (b.lo[i] - origin[i]) * inv[i];
    float t1 = (b.hi[i] - origin[i]) * inv[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace engine
