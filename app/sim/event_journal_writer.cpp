#include "app/sim/event_journal_writer.h"

#include "engine/world.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace sim {

EventJournalWriter::EventJournalWriter(engine::World& world, std::unique_ptr<platform::EventTable> table)
    : world_(world), table_(std::move(table)) {
  services::serviceOf<services::AnalyticsJournal>(world_).session = table_->session();
  loadsSeen_ = world_.sceneLoads().size();
}

EventJournalWriter::~EventJournalWriter() { flush(); }

void EventJournalWriter::afterFrame() {
  const double now = world_.time().unscaledTime;
  const std::size_t loads = world_.sceneLoads().size();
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
    rows.push_back({e.session, e.time, e.level, e.kind, e.name, services::AnalyticsJournal::asPairs(e.parameters).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    e.coins});
  }
  // A batch that failed stays waiting for the next one.
  if (table_->append(rows)) journal.written = journal.entries.size();
}

}  // namespace sim
