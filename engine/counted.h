#pragma once
// A value that counts its writes, so whoever keeps a copy of the count can tell it changed
// without comparing the value itself.
#include <cstdint>

namespace engine {

template <class T>
class Counted {
 public:
  // No default constructor: `x = {}` then means the value, not a fresh Counted.
  explicit Counted(const T& v) : value_(v) {}
  Counted(const Counted& o) = default;
  Counted& operator=(const Counted& o) { return *this = o.value_; }
  Counted& operator=(const T& v) {
    value_ = v;
    ++writes_;
    return *this;
  }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  // For one write in place (a single axis, a loader filling it); counted as a change.
  T& edit() {
    ++writes_;
    return value_;
  }

  uint64_t writes() const { return writes_; }

 private:
  T value_;
  uint64_t writes_ = 0;
};

}  // namespace engine
