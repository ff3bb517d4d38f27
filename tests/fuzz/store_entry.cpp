#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/json_text.h"
#include "platform/store/sqlite_store.h"
#include "tests/fuzz/fuzz_entries.h"

namespace fuzz {

namespace {

// Reads the fuzzer's bytes as rows of a settings file: per row a kind byte, a value-type byte,
// then the key and the value, each a length byte and that many bytes.
struct Reader {
  const std::uint8_t* p;
  const std::uint8_t* end;
  bool more() const { return p < end; }
  std::uint8_t byte() { return p < end ? *p++ : 0; }
  std::string bytes() {
    std::size_t n = byte();
    n = std::min<std::size_t>(n, static_cast<std::size_t>(end - p));
    std::string s(reinterpret_cast<const char*>(p), n);
    p += n;
    return s;
  }
};

void bindValue(sqlite3_stmt* insert, std::uint8_t type, const std::string& value) {
  switch (type % 5) {
    case 0: {
      std::int64_t i = 0;
      std::memcpy(&i, value.data(), std::min(value.size(), sizeof i));
      sqlite3_bind_int64(insert, 3, i);
      break;
    }
    case 1: {
      double d = 0;
      std::memcpy(&d, value.data(), std::min(value.size(), sizeof d));
      sqlite3_bind_double(insert, 3, d);
      break;
    }
    case 2:
      sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      break;
    case 3:
      sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      break;
    default:
      sqlite3_bind_null(insert, 3);
      break;
  }
}

// The layout the store writes, so the rows reach its value decoding.
void writeFile(const std::string& path, Reader in) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)", nullptr, nullptr,
               nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  static const char* const kKinds[] = {"int", "float", "string", "text"};
  while (in.more()) {
    const std::uint8_t kind = in.byte();
    const std::uint8_t type = in.byte();
    const std::string key = in.bytes();
    const std::string value = in.bytes();
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, kKinds[kind % 4], -1, SQLITE_STATIC);
    bindValue(insert, type, value);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

void removeFiles(const std::string& path) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ec))
    if (entry.path().filename().string().rfind(std::filesystem::path(path).filename().string(), 0) == 0)
      std::filesystem::remove(entry.path(), ec);
}

}  // namespace

// The rows as a settings file opened by the game, every value read back and the store written
// out the way a scenario's output shows it.
int store(const std::uint8_t* data, std::size_t size) {
  // Memory-backed when there is one: the entry makes and removes a file per input.
  std::error_code ec;
  const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                  : std::filesystem::temp_directory_path();
  const auto dir = base / ("nr-fuzz-store-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "settings.db").string();
  removeFiles(path);
  writeFile(path, Reader{data, data + size});
  {
    platform::SqliteStore s(path, [](const std::string&) {});
    const nlohmann::json all = s.dump();
    for (auto it = all.begin(); it != all.end(); ++it) {
      s.getString(it.key());
      s.getInt(it.key());
      s.getFloat(it.key());
    }
    engine::writeJson(all, 2);
  }
  removeFiles(path);
  return 0;
}

}  // namespace fuzz
