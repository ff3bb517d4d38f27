// store_writer PATH FIRST: writes settings into the store at PATH without pause, numbering the
// writes from FIRST, and prints "wrote KEY=N" once each write has returned. The kill test stops it
// with SIGKILL at random moments and checks that every printed write is in the file. Between the
// settings it appends batches of analytics events to the events table of the same file, as a
// game does while it is played, so kills land in those transactions too.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/store/sqlite_event_table.h"
#include "platform/store/sqlite_store.h"

namespace {

void say(const std::string& line) {
  const std::string text = line + "\n";
  // Unbuffered: a line on the pipe means the write before it has returned.
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n <= 0) std::_Exit(3);
    done += static_cast<size_t>(n);
  }
}

constexpr long long kKeys = 12;       // i0, f1, s2, i3, ...: the three kinds in turn
constexpr long long kSaveEvery = 50;  // a checkpoint now and then, so kills land in those too
constexpr long long kMostWrites = 10'000'000;
constexpr long long kEventsEvery = 7;  // settings writes between two batches of events
constexpr int kEventBatch = 40;        // events in one batch (the kill test counts rows in these)

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    say("usage: store_writer PATH FIRST");
    return 2;
  }
  platform::SqliteStore store(argv[1], [](const std::string& m) { say("report " + m); });
  platform::SqliteEventTable events(argv[1], [](const std::string& m) { say("report " + m); });
  const long long first = std::atoll(argv[2]);
  std::vector<platform::EventRow> batch(kEventBatch, platform::EventRow{1, 0.5, 1, "game", "Start_level_1", "[]"});
  for (long long n = first; n < first + kMostWrites; ++n) {
    const long long slot = n % kKeys;
    std::string key;
    switch (slot % 3) {
      case 0:
        key = "i" + std::to_string(slot);
        store.setInt(key, static_cast<int>(n));
        break;
      case 1:
        key = "f" + std::to_string(slot);
        store.setFloat(key, static_cast<float>(n));
        break;
      default:
        key = "s" + std::to_string(slot);
        store.setString(key, "v" + std::to_string(n));
        break;
    }
    say("wrote " + key + "=" + std::to_string(n));
    if (n % kSaveEvery == 0) store.save();
    if (n % kEventsEvery == 0) events.append(batch);
  }
  return 0;
}
