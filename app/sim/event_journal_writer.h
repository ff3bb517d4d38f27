#pragma once
// Writes the analytics journal of a world to the events table in batches: at most one
// transaction a second of real time, one at each scene load and one at the end, never one per
// event, and a killed process loses at most the last second. The transactions run on a thread of
// their own (on the desktop; the browser keeps no table), so a frame only hands a batch over and
// never waits on the disk.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/store/event_table.h"

namespace engine {
class World;
}

namespace sim {

class EventJournalWriter {
 public:
  static constexpr double kBatchSeconds = 1.0;

  EventJournalWriter(engine::World& world, std::unique_ptr<platform::EventTable> table);
  ~EventJournalWriter();
  EventJournalWriter(const EventJournalWriter&) = delete;
  EventJournalWriter& operator=(const EventJournalWriter&) = delete;

  // After each frame: writes what is waiting when a second has passed or a scene was loaded.
  void afterFrame();
  // Hands what is waiting to the writing thread now.
  void flush();
  // Waits until every batch handed over is in the table (tests, benchmarks).
  void drain();
  // The table; read it only after drain().
  const platform::EventTable& table() const { return *table_; }

 private:
  void writeBatches();

  engine::World& world_;
  std::unique_ptr<platform::EventTable> table_;
  double lastFlush_ = 0;
  std::size_t loadsSeen_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::deque<std::vector<platform::EventRow>> batches_;  // handed over, not yet written
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace sim
