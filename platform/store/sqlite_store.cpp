#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <utility>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
    "value)";  // no declared type: SQLite keeps each value exactly as bound

enum class Status { Ok, Damaged, Unavailable };

struct Failure {
  Status status;
  std::string reason;
};

// Finalizes on every exit path.
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Statement() { sqlite3_finalize(s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

std::string text(sqlite3_stmt* s, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// Codes that mean the file itself is unusable; anything else (busy, I/O,
// read-only, out of memory) is the environment, and moving the file aside
// would not help and could lose good settings.
Failure sqliteFailure(sqlite3* db, int rc, bool fileExisted) {
  const int primary = rc & 0xff;
  const bool damaged = fileExisted && (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
                                       primary == SQLITE_FORMAT || primary == SQLITE_CANTOPEN);
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return {damaged ? Status::Damaged : Status::Unavailable, reason};
}

Failure damaged(std::string reason) { return {Status::Damaged, std::move(reason)}; }

// Read-only checks, so a damaged file is moved aside byte for byte.
std::optional<Failure> checkIntegrity(sqlite3* db, bool existed) {
  int rc = SQLITE_OK;
  Statement check(db, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) return sqliteFailure(db, rc, existed);
  rc = sqlite3_step(check.s);
  if (rc != SQLITE_ROW) return sqliteFailure(db, rc, existed);
  const std::string verdict = text(check.s, 0);
  if (verdict != "ok") return damaged("quick_check: " + verdict);
  return std::nullopt;
}

// A settings table, if there is one, must have our layout; present tells whether there is.
std::optional<Failure> checkLayout(sqlite3* db, bool existed, bool& present) {
  int rc = SQLITE_OK;
  Statement info(db, "PRAGMA table_info(settings)", rc);
  if (rc != SQLITE_OK) return sqliteFailure(db, rc, existed);
  std::set<std::string> columns;
  bool keyIsPrimary = false;
  int primaryColumns = 0;
  while ((rc = sqlite3_step(info.s)) == SQLITE_ROW) {
    const std::string name = text(info.s, 1);
    columns.insert(name);
    if (sqlite3_column_int(info.s, 5) != 0) {
      ++primaryColumns;
      keyIsPrimary = keyIsPrimary || name == "key";
    }
  }
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc, existed);
  present = !columns.empty();
  if (present && (columns != std::set<std::string>{"key", "kind", "value"} || !keyIsPrimary || primaryColumns != 1))
    return damaged("table \"settings\" has an unexpected layout");
  return std::nullopt;
}

// Only what the game creates itself: the store's table and that table's key index, and the
// analytics events table that shares the file (its own reader repairs its layout). A trigger, a view
// or another table or index was put there by something else and may change rows behind the
// game's back (a trigger deleting the ad removal as it is written), so the file is refused like
// a damaged one.
std::optional<Failure> checkSchema(sqlite3* db, bool existed) {
  int rc = SQLITE_OK;
  Statement entries(db, "SELECT type, name FROM sqlite_master", rc);
  if (rc != SQLITE_OK) return sqliteFailure(db, rc, existed);
  while ((rc = sqlite3_step(entries.s)) == SQLITE_ROW) {
    const std::string type = text(entries.s, 0), name = text(entries.s, 1);
    if ((type == "table" && (name == "settings" || name == "events")) ||
        (type == "index" && name == "sqlite_autoindex_settings_1"))
      continue;
    return damaged("it holds a " + type + " \"" + name + "\" the game did not create");
  }
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc, existed);
  return std::nullopt;
}

std::optional<Failure> loadRows(sqlite3* db, bool existed, engine::MemoryStore& into) {
  int rc = SQLITE_OK;
  Statement rows(db, "SELECT key, kind, value FROM settings", rc);
  if (rc != SQLITE_OK) return sqliteFailure(db, rc, existed);
  while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
    const std::string key = text(rows.s, 0);
    const std::string kind = text(rows.s, 1);
    const int type = sqlite3_column_type(rows.s, 2);
    const bool keyOk = sqlite3_column_type(rows.s, 0) == SQLITE_TEXT;
    if (keyOk && kind == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(rows.s, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        into.setInt(key, static_cast<int>(v));
        continue;
      }
    } else if (keyOk && kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      // A float widened to double is exact, so narrowing returns the same bits; a finite
      // double beyond the float range was never written by us, and narrowing it is undefined.
      const double d = sqlite3_column_double(rows.s, 2);
      if (!std::isfinite(d) || std::fabs(d) <= double(std::numeric_limits<float>::max())) {
        into.setFloat(key, static_cast<float>(d));
        continue;
      }
    } else if (keyOk && kind == "float" && type == SQLITE_NULL) {
      into.setFloat(key, std::numeric_limits<float>::quiet_NaN());  // SQLite stores NaN as NULL
      continue;
    } else if (keyOk && kind == "string" && type == SQLITE_TEXT) {
      into.setString(key, text(rows.s, 2));
      continue;
    }
    return damaged("unreadable row for key \"" + key + "\"");
  }
  if (rc != SQLITE_DONE) return sqliteFailure(db, rc, existed);
  return std::nullopt;
}

// Opens, verifies and loads path; on success db is open and cache filled.
std::optional<Failure> openDatabase(const std::string& path, sqlite3*& db, engine::MemoryStore& cache) {
  std::error_code ec;
  const bool existed = fs::exists(path, ec);
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);  // a failure shows up at open

  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return sqliteFailure(db, rc, existed);
  sqlite3_busy_timeout(db, 250);  // another process of the game may hold the lock briefly

  bool present = false;
  engine::MemoryStore loaded;
  if (auto f = checkIntegrity(db, existed)) return f;
  if (auto f = checkLayout(db, existed, present)) return f;
  if (auto f = checkSchema(db, existed)) return f;
  if (present)
    if (auto f = loadRows(db, existed, loaded)) return f;

  // journal_mode may answer with another mode on file systems without shared
  // memory; autocommitted writes are then still durable, just slower.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, existed);
  }
  cache = std::move(loaded);
  return std::nullopt;
}

void closeDatabase(sqlite3*& db, bool keepFilesUntouched) {
  if (!db) return;
  // Closing the last connection would checkpoint the WAL into the file.
  if (keepFilesUntouched) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  db = nullptr;
}

bool exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Moves path and its -wal/-shm to the first free <path>.damaged[.N].
std::optional<std::string> moveAside(const std::string& path) {
  std::string copy = path + ".damaged";
  for (int n = 1; exists(copy) || exists(copy + "-wal") || exists(copy + "-shm"); ++n)
    copy = path + ".damaged." + std::to_string(n);
  std::error_code ec;
  fs::rename(path, copy, ec);
  if (ec) return std::nullopt;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = path + suffix;
    if (!exists(from)) continue;
    fs::rename(from, copy + suffix, ec);
    // A leftover WAL would be replayed into the fresh database.
    if (ec) fs::remove(from, ec);
    if (exists(from)) return std::nullopt;
  }
  return copy;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, Reporter reporter, SqliteWaits waits)
    : path_(std::move(path)), reporter_(std::move(reporter)), waits_(waits) {
  try {
    open();
    committed_ = cache_;
  } catch (...) {  // e.g. bad_alloc: the game goes on without the file
    closeDatabase(db_, false);
  }
}

SqliteStore::~SqliteStore() {
  try {
    if (db_ && !pending_.empty() && !commitPending(waits_.close)) reportLost();
  } catch (...) {  // closing must not throw
  }
  sqlite3_finalize(upsert_);
  closeDatabase(db_, false);
}

void SqliteStore::open() {
  const std::string where = "Settings store \"" + path_ + "\" ";
  const std::string inMemory = "; settings are kept in memory only.";
  auto failure = openDatabase(path_, db_, cache_);
  if (failure && failure->status == Status::Damaged) {
    closeDatabase(db_, true);
    const auto copy = moveAside(path_);
    if (!copy) {
      report(where + "is damaged (" + failure->reason + ") and could not be moved aside" + inMemory);
      return;
    }
    const auto fresh = openDatabase(path_, db_, cache_);
    if (fresh) {
      closeDatabase(db_, false);
      report(where + "is damaged (" + failure->reason + "); kept a copy at \"" + *copy +
             "\" but could not start a fresh store (" + fresh->reason + ")" + inMemory);
      return;
    }
    report(where + "is damaged (" + failure->reason + "); kept a copy at \"" + *copy + "\" and started a fresh store.");
  } else if (failure) {
    closeDatabase(db_, false);
    report(where + "could not be opened (" + failure->reason + ")" + inMemory);
    return;
  }
  const char* sql = "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)";
  if (sqlite3_prepare_v2(db_, sql, -1, &upsert_, nullptr) != SQLITE_OK) {
    report(where + "could not be opened (" + sqlite3_errmsg(db_) + ")" + inMemory);
    closeDatabase(db_, false);
  }
}

int SqliteStore::getInt(const std::string& key, int def) const { return cache_.getInt(key, def); }
float SqliteStore::getFloat(const std::string& key, float def) const { return cache_.getFloat(key, def); }
std::string SqliteStore::getString(const std::string& key, const std::string& def) const {
  return cache_.getString(key, def);
}
bool SqliteStore::hasKey(const std::string& key) const { return cache_.hasKey(key); }
nlohmann::json SqliteStore::dump() const { return db_ ? committed_.dump() : cache_.dump(); }

void SqliteStore::setInt(const std::string& key, int v) {
  cache_.setInt(key, v);
  persist(key);
}
void SqliteStore::setFloat(const std::string& key, float v) {
  cache_.setFloat(key, v);
  persist(key);
}
void SqliteStore::setString(const std::string& key, const std::string& v) {
  cache_.setString(key, v);
  persist(key);
}

void SqliteStore::persist(const std::string& key) {
  if (!db_) return;
  // Changes already waiting mean the lock (or the disk) was not free a moment
  // ago: try once without waiting, and leave the long wait to save and close.
  const bool waiting = !pending_.empty();
  pending_.insert(key);
  if (!commitPending(waiting ? 0 : waits_.write)) reportWriteFailure("save \"" + key + "\"");
}

namespace {

void copyKey(const engine::MemoryStore& from, engine::MemoryStore& to, const std::string& key) {
  const auto kind = from.kindOf(key);
  if (!kind) return;
  switch (*kind) {
    case engine::SettingsStore::Kind::Int:
      to.setInt(key, from.getInt(key));
      break;
    case engine::SettingsStore::Kind::Float:
      to.setFloat(key, from.getFloat(key));
      break;
    case engine::SettingsStore::Kind::String:
      to.setString(key, from.getString(key));
      break;
  }
}

}  // namespace

// Writes every waiting key in one transaction, so a held lock costs one wait
// rather than one per key, and the file never holds half of a retry.
bool SqliteStore::commitPending(int waitMs) {
  if (pending_.empty()) return true;
  sqlite3_busy_timeout(db_, waitMs);
  bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) lastError_ = sqlite3_errmsg(db_);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = write(*it);
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    ok = false;
  }
  if (!ok) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  for (const std::string& key : pending_) copyKey(cache_, committed_, key);
  pending_.clear();
  return true;
}

// Writes the cached value of key into the open transaction.
bool SqliteStore::write(const std::string& key) {
  const auto kind = cache_.kindOf(key);
  if (!kind) return true;
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  switch (*kind) {
    case Kind::Int:
      sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 3, cache_.getInt(key));
      break;
    case Kind::Float:
      sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
      sqlite3_bind_double(upsert_, 3, static_cast<double>(cache_.getFloat(key)));
      break;
    case Kind::String: {
      const std::string v = cache_.getString(key);
      sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
      sqlite3_bind_text(upsert_, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
      break;
    }
  }
  const int rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc == SQLITE_DONE && readsBack(key);
}

// The row just written is there, of its kind, inside the same transaction: a write is only
// reported kept (a bought ad removal above all) once the file holds it.
bool SqliteStore::readsBack(const std::string& key) {
  int rc = SQLITE_OK;
  Statement row(db_, "SELECT kind FROM settings WHERE key = ?", rc);
  if (rc != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  sqlite3_bind_text(row.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const auto kind = cache_.kindOf(key);
  const char* wanted = kind == Kind::Int ? "int" : kind == Kind::Float ? "float" : "string";
  if (sqlite3_step(row.s) == SQLITE_ROW && text(row.s, 0) == wanted) return true;
  lastError_ = "the file did not keep \"" + key + "\" as written";
  return false;
}

void SqliteStore::save() {
  if (!db_) return;
  const bool committed = commitPending(waits_.close);
  if (!committed) {  // whoever holds the lock would make the checkpoint wait as long again
    sqlite3_busy_timeout(db_, waits_.write);
    reportWriteFailure("save every setting");
    return;
  }
  // FULL sync for the checkpoint: the WAL and the database are both fsynced.
  sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(db_, waits_.write);
  if (rc != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    reportWriteFailure("complete a save");
  }
}

void SqliteStore::reportWriteFailure(const std::string& what) {
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  report("Settings store \"" + path_ + "\" could not " + what + " (" + lastError_ +
         "); the change is used in this run and retried on later writes and when the store closes.");
}

void SqliteStore::reportLost() {
  std::string keys;
  for (const std::string& key : pending_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
  report("Settings store \"" + path_ + "\" lost " + std::to_string(pending_.size()) +
         (pending_.size() == 1 ? " change" : " changes") + " that never reached the file (" + lastError_ +
         "): " + keys + "; the next start reads the values the file kept.");
}

void SqliteStore::report(const std::string& message) const {
  try {
    if (reporter_)
      reporter_(message);
    else
      std::cerr << message << '\n';
  } catch (...) {  // a failing reporter must not take the game down
  }
}

std::string SqliteStore::defaultPath(const std::string& appName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative XDG paths are to be ignored.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / appName / "settings.db").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / appName / "settings.db").string();
  return (fs::path(".") / (appName + "-settings.db")).string();
}

}  // namespace platform
