/*
 * Keeps event rows in the events table of a SQLite file. The constructor opens the file, makes the
 * table usable and picks this run's session number; append then writes one batch per transaction,
 * and readAll returns the rows in the order they were stored. A failed open or table setup leaves
 * db_ null, and append and readAll check for that. openEventTable hands such a closed table to its
 * caller as a null pointer.
 */
#include "platform/store/sqlite_event_table.h"

#include <sqlite3.h>

#include <iostream>

namespace platform {

namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, session INTEGER NOT NULL, time REAL NOT NULL, "
    "level INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL, coins INTEGER NOT NULL)";
// readAll picks the fields out by position (session is 0, coins is 6), so the order here must
// match it.
constexpr const char* kColumns = "SELECT session, time, level, kind, name, parameters, coins FROM events";

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool tableExists(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'events'", -1, &st,
                         nullptr) == SQLITE_OK)
    found = sqlite3_step(st) == SQLITE_ROW;
  sqlite3_finalize(st);
  return found;
}

// Whether the table holds the columns the game writes and every row reads.
bool tableReadable(sqlite3* db) {
  // Preparing fails when a column is missing. Stepping through the rows makes SQLite read them
  // from the file, so damage that preparing cannot see ends the loop with a code other than
  // SQLITE_DONE.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, kColumns, -1, &st, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

std::string text(sqlite3_stmt* st, int column) {
  const unsigned char* t = sqlite3_column_text(st, column);
  // SQLite gives a null pointer for a NULL value, and a std::string must not be built from one.
  return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace

SqliteEventTable::SqliteEventTable(std::string path, Reporter reporter)
    : path_(std::move(path)), reporter_(std::move(reporter)) {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the error text and must be closed;
    // it is null only when memory ran out, and closing null does nothing.
    report(path_ + ": the events table cannot be opened (" + (db_ ? sqlite3_errmsg(db_) : "no memory") +
           "); events are not kept");
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // A lock held by another connection is waited for up to 250 ms before a statement fails as busy.
  sqlite3_busy_timeout(db_, 250);
  // In WAL mode a commit without a sync survives a killed process; only a power loss could undo
  // the last batches, which a funnel can afford, and the frame does not wait for the disk.
  exec(db_, "PRAGMA journal_mode = WAL");
  exec(db_, "PRAGMA synchronous = NORMAL");
  if (!prepareTable()) {
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // One more than the highest stored session: 8 after 7, and 1 for an empty table, where MAX is
  // NULL and COALESCE makes it 0. If the query fails, session_ keeps its initial 1.
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT COALESCE(MAX(session), 0) + 1 FROM events", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    session_ = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
}

SqliteEventTable::~SqliteEventTable() { sqlite3_close(db_); }

void SqliteEventTable::report(const std::string& message) {
  if (reporter_)
    reporter_(message);
  else
    std::cerr << message << "\n";
}

// Only the events table is dropped and made again: the settings table is never named here.
bool SqliteEventTable::prepareTable() {
  // A missing table is no damage, so it goes straight to the CREATE below, which in turn leaves a
  // readable table as it is.
  if (tableExists(db_) && !tableReadable(db_)) {
    if (!exec(db_, "DROP TABLE events")) {
      report(path_ + ": the events table is damaged and cannot be replaced; events are not kept");
      return false;
    }
    report(path_ + ": the events table was damaged; it was made anew (the settings were not touched)");
  }
  if (!exec(db_, kCreate)) {
    report(path_ + ": the events table cannot be made (" + sqlite3_errmsg(db_) + "); events are not kept");
    return false;
  }
  return true;
}

bool SqliteEventTable::append(const std::vector<EventRow>& rows) {
  // An empty batch succeeds on an open table without starting or counting a transaction.
  if (!db_ || rows.empty()) return db_ != nullptr;
  sqlite3_stmt* st = nullptr;
  // IMMEDIATE takes the write lock at the start, so a lock held elsewhere stops the batch before
  // its first row.
  bool ok = exec(db_, "BEGIN IMMEDIATE") &&
            sqlite3_prepare_v2(db_,
                               "INSERT INTO events (session, time, level, kind, name, parameters, coins) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)",
                               -1, &st, nullptr) == SQLITE_OK;
  for (size_t i = 0; ok && i < rows.size(); ++i) {
    const EventRow& r = rows[i];
    sqlite3_bind_int(st, 1, r.session);
    sqlite3_bind_double(st, 2, r.time);
    sqlite3_bind_int(st, 3, r.level);
    sqlite3_bind_text(st, 4, r.kind.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 5, r.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 6, r.parameters.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 7, r.coins);
    ok = sqlite3_step(st) == SQLITE_DONE;
    // The statement must be reset before the next row can be bound to it.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  ok = ok && exec(db_, "COMMIT");
  if (!ok) {
    // Undoes the rows already inserted, so a batch is stored whole or not at all, and ends the
    // transaction so that a later BEGIN can work.
    exec(db_, "ROLLBACK");
    if (!writeFailureTold_)
      report(path_ + ": events could not be written (" + sqlite3_errmsg(db_) + "); later batches try again");
    writeFailureTold_ = true;
    return false;
  }
  ++transactions_;
  return true;
}

std::vector<EventRow> SqliteEventTable::readAll() const {
  std::vector<EventRow> out;
  if (!db_) return out;
  sqlite3_stmt* st = nullptr;
  // The INSERT names no id, so SQLite assigns a rising one, and sorting by it gives the order of
  // insertion.
  if (sqlite3_prepare_v2(db_, (std::string(kColumns) + " ORDER BY id").c_str(), -1, &st, nullptr) != SQLITE_OK)
    return out;
  while (sqlite3_step(st) == SQLITE_ROW)
    out.push_back({sqlite3_column_int(st, 0), sqlite3_column_double(st, 1), sqlite3_column_int(st, 2), text(st, 3),
                   text(st, 4), text(st, 5), sqlite3_column_int(st, 6)});
  sqlite3_finalize(st);
  return out;
}

std::unique_ptr<EventTable> openEventTable(const std::string& where, std::function<void(const std::string&)> report) {
  auto table = std::make_unique<SqliteEventTable>(where, std::move(report));
  // The constructor has already reported why the table is closed.
  if (!table->isOpen()) return nullptr;
  return table;
}

}  // namespace platform
