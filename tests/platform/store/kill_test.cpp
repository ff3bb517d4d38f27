// A process writing settings is killed with SIGKILL at random moments; after each kill the next
// start opens the store cleanly and finds every write the process had finished, and the events
// table written between the settings holds whole batches only and opens without a repair. NUMBERRUN_KILLS
// sets the number of kills (scripts/killtest runs the long form), NUMBERRUN_KILL_SEED the moments.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/store/sqlite_event_table.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_files.h"

namespace {

long envNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atol(v) : fallback;
}

// One run of the writer: started, left writing for a while, killed. Returns what it printed.
class KilledWriter {
 public:
  KilledWriter(const std::string& store, long long first, int killAfterMs) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      close(fds[0]);
      close(fds[1]);
      const std::string from = std::to_string(first);
      execl(NUMBERRUN_STORE_WRITER, NUMBERRUN_STORE_WRITER, store.c_str(), from.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Kill only once it is writing, so every kill lands among writes.
    while (out_.find('\n') == std::string::npos && readSome(fds[0], 5000)) {
    }
    readFor(fds[0], killAfterMs);
    kill(pid_, SIGKILL);
    while (readSome(fds[0], 5000)) {
    }
    close(fds[0]);
    waitpid(pid_, &status_, 0);
  }
  bool killed() const { return pid_ > 0 && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }
  // Whole lines only: a line cut by the kill was never finished.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (size_t at = 0, end; (end = out_.find('\n', at)) != std::string::npos; at = end + 1)
      out.push_back(out_.substr(at, end - at));
    return out;
  }

 private:
  bool readSome(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    char buf[65536];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    out_.append(buf, static_cast<size_t>(n));
    return true;
  }
  // Keeps the pipe drained while the writer runs, so it never blocks on a full pipe.
  void readFor(int fd, int ms) {
    for (int left = ms; left > 0; --left) readSome(fd, 1);
  }

  pid_t pid_ = -1;
  int status_ = 0;
  std::string out_;
};

struct Written {
  long long value;
  char kind;  // 'i', 'f' or 's', the first letter of the key
};

long long storedNumber(platform::SqliteStore& store, const std::string& key, char kind) {
  if (kind == 'i') return store.getInt(key, -1);
  if (kind == 'f') return static_cast<long long>(store.getFloat(key, -1.f));
  const std::string s = store.getString(key);
  return s.size() > 1 ? std::atoll(s.c_str() + 1) : -1;
}

TEST(StoreKill, EveryFinishedWriteSurvivesSigkill) {
  const long kills = envNumber("NUMBERRUN_KILLS", 10);
  const unsigned seed = static_cast<unsigned>(envNumber("NUMBERRUN_KILL_SEED", 1));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> moment(0, 25);  // ms of writing before the kill
  storetest::TempDir dir;
  const std::string path = dir.path + "/settings.db";

  std::map<std::string, Written> last;  // newest printed write of each key
  long long newest = -1, first = 0;
  for (long k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1) + " of " + std::to_string(kills) + ", seed " + std::to_string(seed));
    KilledWriter writer(path, first, moment(random));
    ASSERT_TRUE(writer.killed()) << "the writer ended before the kill";
    for (const std::string& line : writer.lines()) {
      ASSERT_EQ(line.rfind("wrote ", 0), 0u) << line;
      const size_t eq = line.find('=');
      const std::string key = line.substr(6, eq - 6);
      const long long n = std::atoll(line.c_str() + eq + 1);
      last[key] = {n, key[0]};
      newest = std::max(newest, n);
    }
    ASSERT_FALSE(last.empty()) << "the writer printed nothing";

    std::vector<std::string> reports;
    platform::SqliteStore store(path, [&](const std::string& m) { reports.push_back(m); });
    ASSERT_TRUE(reports.empty()) << reports[0];
    ASSERT_TRUE(store.isPersistent());
    for (const auto& [key, w] : last) {
      const long long got = storedNumber(store, key, w.kind);
      // The write after the newest printed one may have returned just before the kill.
      EXPECT_TRUE(got >= w.value && got <= newest + 1) << key << " holds " << got << ", printed " << w.value;
    }
    std::vector<std::string> eventReports;
    platform::SqliteEventTable events(path, [&](const std::string& m) { eventReports.push_back(m); });
    ASSERT_TRUE(eventReports.empty()) << eventReports[0];
    EXPECT_EQ(events.readAll().size() % 40, 0u) << "a batch of events is one transaction: all of it or none";
    if (HasFailure()) return;
    first = newest + 2;  // past the one write that may be in the file without a line
  }
}

}  // namespace
