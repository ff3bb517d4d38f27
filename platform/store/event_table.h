#pragma once
// The local events table: every analytics event the game sent, with its launch (session), game
// time, level and parameters, kept beside the settings in the same file. Rows are appended in
// batches, one transaction per batch, by whoever owns the table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct EventRow {
  int session = 1;
  double time = 0;
  int level = 0;
  std::string kind;  // "game", "impression", "revenue", "session", "custom", "attribution"
  std::string name;
  std::string parameters;  // JSON: an array of [name, value] in the order sent
  int coins = 0;           // the coin balance when it was sent
};

class EventTable {
 public:
  virtual ~EventTable() = default;
  // The number the launch that opened the table files its rows under: one past the last one.
  virtual int session() const = 0;
  // All rows in one transaction; false (told once through the reporter) when they could not be written.
  virtual bool append(const std::vector<EventRow>& rows) = 0;
  // Every row in the order written.
  virtual std::vector<EventRow> readAll() const = 0;
  // Transactions committed since the table was opened.
  virtual int transactions() const = 0;
};

// The table in the settings file at `where`; null where this build keeps no events table (the
// browser). A damaged or missing table is made anew (a damaged one with one message); the
// settings in the same file are never touched.
std::unique_ptr<EventTable> openEventTable(const std::string& where, std::function<void(const std::string&)> report);

}  // namespace platform
