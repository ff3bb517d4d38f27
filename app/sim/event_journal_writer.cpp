/*
 * Moves new analytics journal entries into the events table without making the frame wait for the
 * disk. The frame side copies entries into a batch and queues it under the mutex, and one thread
 * takes batches in order and appends them. Only the queue and its flags are shared, so the journal
 * itself is read on the calling side alone.
 */
#include "app/sim/event_journal_writer.h"

#include "engine/world.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace sim {

EventJournalWriter::EventJournalWriter(engine::World& world, std::unique_ptr<platform::EventTable> table)
    : world_(world), table_(std::move(table)) {
  services::serviceOf<services::AnalyticsJournal>(world_).session = table_->session();
  loadsSeen_ = world_.sceneLoads().size();
  // Started last, because the thread uses the table and the queue at once.
  thread_ = std::thread([this] { writeBatches(); });
}

EventJournalWriter::~EventJournalWriter() {
  // Must come before stopping_ is set, so the last entries are queued while the thread is still
  // sure to take them.
  flush();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();  // the thread writes every batch handed over before it ends
}

void EventJournalWriter::writeBatches() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !batches_.empty(); });
    if (batches_.empty()) return;  // stopping, and nothing left
    std::vector<platform::EventRow> rows = std::move(batches_.front());
    batches_.pop_front();
    // Set under the same lock as the pop, so drain() cannot take an empty queue for finished work
    // while this batch is being written.
    busy_ = true;
    lock.unlock();
    // A batch that cannot be written is told once by the table and dropped: the game goes on.
    table_->append(rows);
    lock.lock();
    busy_ = false;
    written_.notify_all();
  }
}

void EventJournalWriter::drain() {
  std::unique_lock<std::mutex> lock(mutex_);
  written_.wait(lock, [this] { return batches_.empty() && !busy_; });
}

void EventJournalWriter::afterFrame() {
  const double now = world_.time().unscaledTime;
  const std::size_t loads = world_.sceneLoads().size();
  // A scene load flushes at once; otherwise a full kBatchSeconds must have passed since the last
  // flush here.
  if (loads == loadsSeen_ && now - lastFlush_ < kBatchSeconds) return;
  loadsSeen_ = loads;
  lastFlush_ = now;
  flush();
}

void EventJournalWriter::flush() {
  auto& journal = services::serviceOf<services::AnalyticsJournal>(world_);
  if (journal.written >= journal.entries.size()) return;
  std::vector<platform::EventRow> rows;
  rows.reserve(journal.entries.size() - journal.written);
  for (std::size_t i = journal.written; i < journal.entries.size(); ++i) {
    const services::JournalEntry& e = journal.entries[i];
    rows.push_back({e.session, e.time, e.level, e.kind, e.name,
                    services::AnalyticsJournal::asPairs(e.parameters)
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    e.coins});
  }
  // Counts entries handed over, not entries on disk, so the next flush starts after them.
  journal.written = journal.entries.size();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batches_.push_back(std::move(rows));
  }
  wake_.notify_one();
}

}  // namespace sim
