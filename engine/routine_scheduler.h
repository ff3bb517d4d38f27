#pragma once
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace engine {

class Component;
class Log;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Log& log) : log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait at once, as a call would.
  RoutineId start(Component& owner, Routine r, const Time& time);
  void resumeDue(const Time& time);
  void stop(RoutineId id);
  void stopOwnedBy(const Component* owner);
  size_t running() const;

 private:
  struct Entry {
    RoutineId id;
    const Component* owner;
    std::shared_ptr<LifeToken> life;
    Routine::Handle handle;
    WaitRequest wait;
    double scaledStart = 0, realStart = 0;
    long long frame = 0;
    bool stopped = false;
    bool running = false;
  };
  bool due(const Entry& e, const Time& time) const;
  // Resumes once; returns false when the routine has finished or failed.
  bool step(Entry& e, const Time& time);
  void sweep();

  Log& log_;
  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
};

}  // namespace engine
