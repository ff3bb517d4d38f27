#pragma once
// A record of what happened (sounds played, ad calls, console lines) for outputs and tests read
// back at the end of a run: a long session keeps the latest entries only (at least `kept`), so
// a process that plays on for hours holds a flat amount.
#include <cstddef>
#include <vector>

namespace engine {

// Drops the oldest entries in one go once `v` holds twice `kept`, so an entry costs the same
// however long the session; returns how many were dropped. `kept` 0 keeps everything.
template <class T>
size_t dropOldest(std::vector<T>& v, size_t kept) {
  if (kept == 0 || v.size() < 2 * kept) return 0;
  size_t drop = v.size() - kept;
  v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(drop));
  return drop;
}

template <class T>
class LatestRecords {
 public:
  static constexpr size_t kDefaultKept = 1000;

  void push_back(T entry) {
    dropped_ += dropOldest(entries_, kept_);
    entries_.push_back(std::move(entry));
  }
  // How many were ever recorded; (*this)[0] is entry number written() - size().
  size_t written() const { return dropped_ + entries_.size(); }
  size_t kept() const { return kept_; }
  void setKept(size_t entries) { kept_ = entries; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const T& operator[](size_t i) const { return entries_[i]; }
  const T& front() const { return entries_.front(); }
  const T& back() const { return entries_.back(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<T>& all() const { return entries_; }
  void clear() {
    dropped_ += entries_.size();
    entries_.clear();
  }

 private:
  std::vector<T> entries_;
  size_t dropped_ = 0;
  size_t kept_ = kDefaultKept;
};

}  // namespace engine
