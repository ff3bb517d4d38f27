#pragma once
// Delayed calls keyed by (owner, name): invoke("IncreaseSpeed", 2), cancelInvoke("IncreaseSpeed").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/time.h"

namespace engine {

class Log;

class InvokeScheduler {
 public:
  explicit InvokeScheduler(Log& log) : log_(log) {}

  // owner may be null for engine timers; the call is dropped once the owner's token dies.
  void add(const void* owner, std::shared_ptr<LifeToken> life, std::string name, double due, double repeat,
           std::function<void()> call);
  void cancel(const void* owner, const std::string& name);
  void cancelAll(const void* owner);
  bool pending(const void* owner, const std::string& name) const;
  // Runs the calls that are due; calls added meanwhile wait for the next frame.
  void runDue(const Time& time);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const void* owner;
    std::shared_ptr<LifeToken> life;
    std::string name;
    double due;
    double repeat;
    std::function<void()> call;
    unsigned long long order;
    bool cancelled = false;
  };
  Log& log_;
  std::vector<Entry> entries_;
  unsigned long long nextOrder_ = 0;
};

}  // namespace engine
