#pragma once
// The events table in a SQLite file, on a connection of its own (the settings store keeps its
// own connection to the same file, in WAL mode, so neither waits long on the other).
#include <string>

#include "platform/store/event_table.h"

struct sqlite3;

namespace platform {

class SqliteEventTable : public EventTable {
 public:
  using Reporter = std::function<void(const std::string&)>;
  SqliteEventTable(std::string path, Reporter reporter);
  ~SqliteEventTable() override;
  SqliteEventTable(const SqliteEventTable&) = delete;
  SqliteEventTable& operator=(const SqliteEventTable&) = delete;

  int session() const override { return session_; }
  bool append(const std::vector<EventRow>& rows) override;
  std::vector<EventRow> readAll() const override;
  int transactions() const override { return transactions_; }
  bool isOpen() const { return db_ != nullptr; }

 private:
  bool prepareTable();
  void report(const std::string& message);

  std::string path_;
  Reporter reporter_;
  sqlite3* db_ = nullptr;
  int session_ = 1;
  int transactions_ = 0;
  bool writeFailureTold_ = false;
};

}  // namespace platform
