#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/store/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// How long a write waits for another connection's lock, in milliseconds.
struct SqliteWaits {
  int write = 250;   // a set, while earlier writes went through
  int close = 2000;  // save() and closing, the last chances of changes not yet in the file
};

// Settings kept in one SQLite file (WAL mode). Reads come from an in-memory
// cache loaded at open; every set is committed to the file before returning,
// so killing the process right after a set loses nothing.
// A set that cannot be committed (another process holds the write lock, the
// disk is full) is still read back in this run and retried with every later
// set, at save() and when the store closes; while such changes wait, sets do
// not wait for the lock, so the game does not stall. Changes that never reach
// the file are named in one report when the store closes.
// Never throws: a damaged file is moved aside and replaced by a fresh store,
// and if no file can be used at all the settings live in memory only. Each of
// these problems is told once through the reporter.
class SqliteStore : public engine::SettingsStore {
 public:
  using Reporter = std::function<void(const std::string&)>;

  // An empty reporter writes to stderr.
  explicit SqliteStore(std::string path, Reporter reporter = {}, SqliteWaits waits = {});
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(const std::string& key, int def = 0) const override;
  float getFloat(const std::string& key, float def = 0.f) const override;
  std::string getString(const std::string& key, const std::string& def = "") const override;
  void setInt(const std::string& key, int v) override;
  void setFloat(const std::string& key, float v) override;
  void setString(const std::string& key, const std::string& v) override;
  bool hasKey(const std::string& key) const override;
  // Commits what is waiting, then checkpoints the WAL into the database file
  // with full syncs.
  void save() override;
  // What the file holds: a change that could not be committed shows the
  // file's older value, or is missing. Reads still see the change.
  nlohmann::json dump() const override;
  // Keys whose newest value is not in the file.
  const std::set<std::string>& uncommitted() const { return pending_; }

  // False when running on the in-memory fallback.
  bool isPersistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

  // $XDG_DATA_HOME/<app>/settings.db, else $HOME/.local/share/<app>/settings.db,
  // else ./<app>-settings.db.
  static std::string defaultPath(const std::string& appName);

 private:
  void open();
  void persist(const std::string& key);
  bool write(const std::string& key);
  bool readsBack(const std::string& key);
  bool commitPending(int waitMs);
  void reportWriteFailure(const std::string& what);
  void reportLost();
  void report(const std::string& message) const;

  std::string path_;
  Reporter reporter_;
  SqliteWaits waits_;
  engine::MemoryStore cache_;
  engine::MemoryStore committed_;  // the file's contents as last committed
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::set<std::string> pending_;  // keys whose newest value is not committed
  std::string lastError_;
  bool writeFailureReported_ = false;
};

}  // namespace platform
