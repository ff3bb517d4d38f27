/*
 * Drives coroutines from their first run to their destruction. start runs one up to its first
 * wait, step notes what it waits for and the clock readings at that moment, and resumeDue later
 * resumes those that due finds ready. Stopping just sets a flag, so a routine may stop itself or
 * others while it runs; sweep or the destructor destroys the handle.
 */
#include "engine/routine_scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/guard.h"
#include "engine/log.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineId RoutineScheduler::start(Component& owner, Routine r, const Time& time) {
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = &owner;
  e->life = owner.lifeToken();
  e->handle = r.release();
  // An empty routine gets id 0, which can't clash with an entry because nextId_ starts at 1.
  if (!e->handle) return 0;
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  RoutineId id = ref.id;
  // entries_ may grow while the routine runs; keep the entry by pointer, not by index.
  if (!step(ref, time)) ref.stopped = true;
  return id;
}

bool RoutineScheduler::step(Entry& e, const Time& time) {
  e.running = true;
  // Cleared so that a routine suspending without a new request reads as None, not as its previous
  // wait.
  e.handle.promise().request = {};
  e.handle.resume();
  e.running = false;
  if (auto err = e.handle.promise().error) {
    e.handle.promise().error = nullptr;
    logException(log_, err, "routine");
    return false;
  }
  if (e.handle.done()) return false;
  e.wait = e.handle.promise().request;
  e.scaledStart = time.time;
  e.realStart = time.unscaledTime;
  e.frame = time.frameCount;
  return true;
}

bool RoutineScheduler::due(const Entry& e, const Time& time) const {
  // Even wait(0) holds a routine until a later frame.
  if (time.frameCount <= e.frame) return false;
  switch (e.wait.kind) {
    case WaitKind::None:
    case WaitKind::Frame:
      return true;
    case WaitKind::Scaled:
      // Ten additions of 0.1 give 0.9999999999999999, which must still end a wait(1) begun at 0.
      return time.time + kEpsilon >= e.scaledStart + e.wait.seconds;
    case WaitKind::Realtime:
      return time.unscaledTime + kEpsilon >= e.realStart + e.wait.seconds;
  }
  return true;
}

void RoutineScheduler::resumeDue(const Time& time) {
  size_t n = entries_.size();  // routines started during this pass wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped) continue;
    if (!e->life->alive) {
      e->stopped = true;
      continue;
    }
    if (!due(*e, time)) continue;
    if (!step(*e, time)) e->stopped = true;
  }
  sweep();
}

void RoutineScheduler::sweep() {
  auto dead = [](const std::unique_ptr<Entry>& e) {
    // A coroutine still on the call stack must not be destroyed; its entry stays for a later
    // sweep.
    if (!e->stopped || e->running) return false;
    e->handle.destroy();
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopped = true;
}

size_t RoutineScheduler::running() const {
  return static_cast<size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return !e->stopped && e->life->alive; }));
}

}  // namespace engine
