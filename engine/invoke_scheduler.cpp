/*
 * Keeps delayed calls in one list and runs the due ones on each runDue. Cancelling only flags an
 * entry: pending and runDue skip it from then on, but it stays in the list, and in size(), until
 * the sweep that ends runDue.
 */
#include "engine/invoke_scheduler.h"

#include <algorithm>

#include "engine/guard.h"

namespace engine {

namespace {
// Lets a call run when summed frame times land a hair short: one due at 2.0 runs at 1.9999999995.
constexpr double kEpsilon = 1e-9;
}

void InvokeScheduler::add(const void* owner, std::shared_ptr<LifeToken> life, std::string name, double due,
                          double repeat, std::function<void()> call) {
  entries_.push_back({owner, std::move(life), std::move(name), due, repeat, std::move(call), nextOrder_++});
}

void InvokeScheduler::cancel(const void* owner, const std::string& name) {
  for (auto& e : entries_)
    if (e.owner == owner && e.name == name) e.cancelled = true;
}

void InvokeScheduler::cancelAll(const void* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.cancelled = true;
}

bool InvokeScheduler::pending(const void* owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == owner && e.name == name && !e.cancelled && (!e.life || e.life->alive);
  });
}

void InvokeScheduler::runDue(const Time& time) {
  unsigned long long limit = nextOrder_;
  // Holds order numbers, not iterators, because a callback may add entries and reallocate the
  // list.
  std::vector<unsigned long long> dueOrders;
  for (auto& e : entries_)
    if (!e.cancelled && e.order < limit && time.time + kEpsilon >= e.due) dueOrders.push_back(e.order);
  // Earlier due times first; equal times in the order they were asked for.
  std::sort(dueOrders.begin(), dueOrders.end(), [&](unsigned long long a, unsigned long long b) {
    auto find = [&](unsigned long long o) {
      return std::find_if(entries_.begin(), entries_.end(), [o](const Entry& e) { return e.order == o; })->due;
    };
    double da = find(a), db = find(b);
    return da != db ? da < db : a < b;
  });
  for (auto order : dueOrders) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [order](const Entry& e) { return e.order == order; });
    if (it == entries_.end() || it->cancelled) continue;
    if (it->life && !it->life->alive) {
      it->cancelled = true;
      continue;
    }
    // Copied because a callback that adds entries can move the stored function while it runs.
    std::function<void()> call = it->call;
    // Settled before the call so that a repeating callback can cancel itself. Each entry runs at
    // most once per pass: due 2 with repeat 0.5, reached at 3.2, runs once and is then due at 2.5.
    if (it->repeat > 0)
      it->due += it->repeat;
    else
      it->cancelled = true;
    guarded(log_, "delayed call " + it->name, call);
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.cancelled || (e.life && !e.life->alive); }),
                 entries_.end());
}

}  // namespace engine
