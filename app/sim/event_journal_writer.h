#pragma once
// Writes the analytics journal of a world to the events table in batches: at most one
// transaction a second of real time, one at each scene load and one at the end, never one per
// event, so a frame never waits on the disk and a killed process loses at most the last second.
#include <cstddef>
#include <memory>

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
  // Writes what is waiting now.
  void flush();
  const platform::EventTable& table() const { return *table_; }

 private:
  engine::World& world_;
  std::unique_ptr<platform::EventTable> table_;
  double lastFlush_ = 0;
  std::size_t loadsSeen_ = 0;
};

}  // namespace sim
