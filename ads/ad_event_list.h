#pragma once
// A subscription list that can be changed from any thread: each add or remove publishes a new
// immutable version with one compare-and-exchange, and raising reads one version. Replaced
// versions stay allocated until the list itself goes, so a reader never sees freed memory; lists
// change a handful of times per launch.
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace ads {

template <class... A>
class AdEventList {
 public:
  using Callback = std::function<void(A...)>;

  AdEventList() = default;
  AdEventList(const AdEventList&) = delete;
  AdEventList& operator=(const AdEventList&) = delete;
  ~AdEventList() {
    freeVersions(head_.load());
    freeVersions(retired_.load());
  }

  // Returns the id that removes it again.
  int add(Callback f) {
    const int id = nextId_.fetch_add(1) + 1;
    // Copied, not moved: a lost compare-and-exchange runs the change again.
    swap([&](std::vector<Entry>& list) { list.push_back({id, f}); });
    return id;
  }
  void remove(int id) {
    swap([&](std::vector<Entry>& list) {
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->id == id) {
          list.erase(it);
          return;
        }
    });
  }
  void clear() {
    swap([](std::vector<Entry>& list) { list.clear(); });
  }
  void raise(A... args) const {
    const Version* v = head_.load(std::memory_order_acquire);
    if (!v) return;
    for (const Entry& e : v->entries) e.f(args...);
  }
  size_t size() const {
    const Version* v = head_.load(std::memory_order_acquire);
    return v ? v->entries.size() : 0;
  }

 private:
  struct Entry {
    int id;
    Callback f;
  };
  struct Version {
    std::vector<Entry> entries;
    Version* retiredNext = nullptr;
  };

  template <class Change>
  void swap(Change change) {
    Version* seen = head_.load(std::memory_order_acquire);
    for (;;) {
      auto* next = new Version{seen ? seen->entries : std::vector<Entry>{}};
      change(next->entries);
      if (head_.compare_exchange_strong(seen, next, std::memory_order_acq_rel)) {
        if (seen) retire(seen);
        return;
      }
      delete next;  // another change won: apply ours to its version
    }
  }
  void retire(Version* v) {
    Version* top = retired_.load();
    do v->retiredNext = top;
    while (!retired_.compare_exchange_weak(top, v));
  }
  static void freeVersions(Version* v) {
    while (v) {
      Version* next = v->retiredNext;
      delete v;
      v = next;
    }
  }

  std::atomic<Version*> head_{nullptr};
  std::atomic<Version*> retired_{nullptr};
  std::atomic<int> nextId_{0};
};

}  // namespace ads
