// The contract every SettingsStore backend keeps, run over each backend, plus
// applyJsonToStore.
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/sqlite_store.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using Kind = engine::SettingsStore::Kind;

// Runs one set of tests against two settings backends, one in memory and one in SQLite, through
// the SettingsStore interface. Each test gets a fresh backend from the factory in its parameter,
// and most write values, call reopen() and read them back, so with SQLite the values have to come
// from the database. TearDown then fails the test if the backend reported trouble on the way. The
// last tests feed parsed JSON to applyJsonToStore on a MemoryStore and check the kinds written, or
// the exception and the untouched store.
struct TempDir : test::TempDir {
  TempDir() : test::TempDir("settings_contract") {}
};

// One way of keeping settings, behind the store interface the game sees.
struct Backend {
  // The fixture deletes the backend through a pointer to Backend, so the destructor has to be
  // virtual.
  virtual ~Backend() = default;
  virtual SettingsStore& store() = 0;
  // May replace the store object, so a reference taken from store() before this call must not be
  // used after it.
  virtual void reopen() = 0;
  virtual bool healthy() const = 0;
};

struct MemoryBackend : Backend {
  SettingsStore& store() override { return store_; }
  void reopen() override {}  // a memory store has nothing to reload from
  bool healthy() const override { return true; }
  engine::MemoryStore store_;
};

// reopen() drops the cache, so the following reads come from the file.
struct SqliteBackend : Backend {
  // Members are built before this body runs, so the directory and the report list exist when the
  // first store opens.
  SqliteBackend() { reopen(); }
  SettingsStore& store() override { return *store_; }
  void reopen() override {
    // The old store must be gone before the new one opens the same path. Assigning alone would
    // build the new store first and have both open at once.
    store_.reset();
    store_ = std::make_unique<platform::SqliteStore>(dir.path + "/settings.db",
                                                     [this](const std::string& m) { reports.push_back(m); });
  }
  // Reports pile up across reopenings and are not cleared, so one message at any point in the test
  // is enough to fail it.
  bool healthy() const override { return reports.empty() && store_->isPersistent(); }
  // Member order matters: destruction runs backwards, so the store closes first, while the list
  // its callback writes to and the directory holding its file still exist.
  TempDir dir;
  std::vector<std::string> reports;
  std::unique_ptr<platform::SqliteStore> store_;
};

// Comparing bits tells apart what == treats as equal, such as 0.0f and -0.0f. Copying with memcpy
// is a defined way to read them.
std::uint32_t bits(float f) {
  std::uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Each addition rounds, and the sum ends one step above one, about 1.0000001f. Text with only six
// significant digits would turn it into 1, so it shows whether a store keeps full precision.
float accumulatedTenths() {
  float sum = 0.f;
  for (int i = 0; i < 10; ++i) sum += 0.1f;  // famously not 1.0f
  return sum;
}

// A plain function pointer is enough because the factories capture nothing, and each call makes a
// new backend, so tests share no state.
struct BackendCase {
  const char* name;
  std::unique_ptr<Backend> (*make)();
};

// Each lambda names the base pointer as its result, since the function pointer type needs exactly
// that return type.
const BackendCase kBackends[] = {
    {"Memory", [] { return std::unique_ptr<Backend>(std::make_unique<MemoryBackend>()); }},
    {"Sqlite", [] { return std::unique_ptr<Backend>(std::make_unique<SqliteBackend>()); }},
};

class SettingsStoreContract : public ::testing::TestWithParam<BackendCase> {
 protected:
  // Asks the backend each time instead of keeping a reference, which keeps it right after
  // reopen().
  SettingsStore& store() { return backend.store(); }
  void TearDown() override { EXPECT_TRUE(backend.healthy()); }

  // Two distinct values per kind, so an overwrite with the same kind shows.
  void write(Kind kind, const std::string& key, int which) {
    switch (kind) {
      case Kind::Int:
        store().setInt(key, which ? 42 : 7);
        break;
      case Kind::Float:
        store().setFloat(key, which ? 1.5f : 0.25f);
        break;
      case Kind::String:
        store().setString(key, which ? "new" : "old");
        break;
    }
  }
  // Only the kind written last reads back; the others give the default.
  void expectHolds(Kind kind, const std::string& key, int which) {
    // The defaults passed here differ from everything write() stores, so a default can't pass for
    // a value. After write(Kind::Float, key, 1) the reads must give -1, 1.5f and "def"; a getInt
    // that converted the float would give 1 and fail.
    EXPECT_TRUE(store().hasKey(key));
    EXPECT_EQ(store().getInt(key, -1), kind == Kind::Int ? (which ? 42 : 7) : -1);
    EXPECT_EQ(store().getFloat(key, -1.f), kind == Kind::Float ? (which ? 1.5f : 0.25f) : -1.f);
    EXPECT_EQ(store().getString(key, "def"), kind == Kind::String ? (which ? "new" : "old") : "def");
  }

  // Must stay above the reference below it, which is bound by dereferencing this pointer; members
  // are initialized in the order they are declared.
  std::unique_ptr<Backend> made_ = GetParam().make();
  Backend& backend = *made_;
};

INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreContract, testing::ValuesIn(kBackends), test::ByName());

constexpr std::array<Kind, 3> kKinds{Kind::Int, Kind::Float, Kind::String};

TEST_P(SettingsStoreContract, MissingKeyGivesDefaultOfEachKind) {
  SettingsStore& s = this->store();
  // Puts something in the store, so the lookups below miss by key and not because the store is
  // empty.
  s.setInt("other", 5);
  EXPECT_FALSE(s.hasKey("absent"));
  EXPECT_EQ(s.getInt("absent"), 0);
  EXPECT_EQ(s.getInt("absent", -7), -7);
  EXPECT_EQ(s.getFloat("absent"), 0.f);
  EXPECT_EQ(s.getFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(s.getString("absent"), "");
  EXPECT_EQ(s.getString("absent", "fallback"), "fallback");
}

TEST_P(SettingsStoreContract, LastWriteDecidesKindAndValue) {
  // Every (first kind, second kind) pair on its own key, including same-kind overwrites.
  for (Kind first : kKinds)
    for (Kind second : kKinds) {
      // Both kind numbers go into the key, giving nine separate keys for the nine pairs, so no
      // pair overwrites another.
      const std::string key = "k" + std::to_string(int(first)) + std::to_string(int(second));
      this->write(first, key, 0);
      this->write(second, key, 1);
    }
  for (Kind only : kKinds) this->write(only, "single" + std::to_string(int(only)), 0);
  // Reading only after the reopen also catches a value of the first kind left behind in storage.
  this->backend.reopen();
  for (Kind first : kKinds)
    for (Kind second : kKinds) {
      const std::string key = "k" + std::to_string(int(first)) + std::to_string(int(second));
      SCOPED_TRACE(key);
      this->expectHolds(second, key, 1);
    }
  for (Kind only : kKinds) {
    SCOPED_TRACE(int(only));
    this->expectHolds(only, "single" + std::to_string(int(only)), 0);
  }
}

TEST_P(SettingsStoreContract, KeysAreExactStrings) {
  // The keys differ by case, by a space at either end or by non-ASCII letters. The last needs its
  // length of 4 spelled out, or the string would stop at the NUL after "n".
  const std::vector<std::string> keys{"a", "A", "a ", " a", "", "ключ", std::string("n\0ul", 4)};
  // Values start at 100, so a lost key, which reads as 0, can't match, and two keys merged into
  // one would show a wrong number.
  for (std::size_t i = 0; i < keys.size(); ++i) this->store().setInt(keys[i], int(i) + 100);
  this->backend.reopen();
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(this->store().getInt(keys[i]), int(i) + 100) << i;
  EXPECT_EQ(this->store().dump().size(), keys.size());
}

TEST_P(SettingsStoreContract, IntsKeepTheirFullRange) {
  // INT_MAX would not survive a trip through float, which rounds it to 2147483648.
  const std::vector<int> values{INT_MIN, -1, 0, 1, INT_MAX};
  for (std::size_t i = 0; i < values.size(); ++i) this->store().setInt("i" + std::to_string(i), values[i]);
  this->backend.reopen();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(this->store().getInt("i" + std::to_string(i)), values[i]) << i;
}

TEST_P(SettingsStoreContract, FloatsComeBackBitForBit) {
  using L = std::numeric_limits<float>;
  // Covers the smallest and largest magnitudes, negative zero, the infinities, and whole numbers
  // that a backend might hand back as ints.
  const std::vector<float> values{1.3f,     accumulatedTenths(), 0.1f,       -0.0f, L::denorm_min(), L::min(),
                                  L::max(), L::lowest(),         16777216.f, 3.f,   L::infinity(),   -L::infinity()};
  for (std::size_t i = 0; i < values.size(); ++i) this->store().setFloat("f" + std::to_string(i), values[i]);
  // NaN is kept out of the table because only its being NaN is checked, not its bits. The default
  // of 1.f below makes a missing key fail.
  this->store().setFloat("nan", L::quiet_NaN());
  this->backend.reopen();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(bits(this->store().getFloat("f" + std::to_string(i))), bits(values[i])) << values[i];
  EXPECT_TRUE(std::isnan(this->store().getFloat("nan", 1.f)));
}

TEST_P(SettingsStoreContract, StringsComeBackExactly) {
  // The NUL string gives its length of 10 so the part after the NUL is kept, and the quotes and
  // SQL words must be stored as plain data.
  const std::vector<std::string> values{"",
                                        "plain",
                                        "ünïcødé ✓ 数字",
                                        std::string("nul\0inside", 10),
                                        "quote ' \" ; DROP TABLE settings; --",
                                        std::string(100000, 'x')};
  for (std::size_t i = 0; i < values.size(); ++i) this->store().setString("s" + std::to_string(i), values[i]);
  this->backend.reopen();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(this->store().getString("s" + std::to_string(i), "missing"), values[i]) << i;
}

TEST_P(SettingsStoreContract, DumpListsEveryKeySortedWithItsKind) {
  EXPECT_EQ(this->store().dump().dump(), "{}");
  // Keys are written out of order, so the sorted result below can't come from insertion order.
  this->store().setString("b", "x");
  this->store().setInt("c", 3);
  this->store().setFloat("a", 1.3f);
  this->store().setFloat("d", 2.f);
  this->store().setInt("e", -4);
  // The other tests reopen without saving first; this one covers an explicit save() as well.
  this->store().save();
  this->backend.reopen();
  // 2.0 stays a float and 1.3f prints as its shortest form.
  EXPECT_EQ(this->store().dump().dump(), R"({"a":1.3,"b":"x","c":3,"d":2.0,"e":-4})");
}

TEST_P(SettingsStoreContract, DumpFedToApplyJsonRebuildsTheSameStore) {
  SettingsStore& s = this->store();
  s.setInt("int", -12);
  s.setFloat("whole", 2.f);
  s.setFloat("tenths", accumulatedTenths());
  s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
  s.setString("text", "a \"quoted\" ✓");
  engine::MemoryStore copy;
  // Going through text and back puts number printing and parsing under test too, not just the JSON
  // objects in memory.
  engine::applyJsonToStore(copy, nlohmann::json::parse(s.dump().dump()));
  EXPECT_EQ(copy.dump(), s.dump());
  // Comparing the dumps is not enough here: JSON equality treats 2 and 2.0 as the same number, so
  // a float turned into an int would slip through.
  EXPECT_EQ(copy.kindOf("whole"), Kind::Float);
  EXPECT_EQ(bits(copy.getFloat("tenths")), bits(accumulatedTenths()));
  EXPECT_EQ(bits(copy.getFloat("tiny")), bits(std::numeric_limits<float>::denorm_min()));
}

TEST(ApplyJsonToStore, WritesEachJsonKindAsTheMatchingStoreKind) {
  engine::MemoryStore s;
  // The key already holds a string, so the int from the JSON has to replace the kind as well as
  // the value.
  s.setString("i", "replaced");
  // The way a number is written decides its kind: 1.0 and 1e2 are floats though their values are
  // whole, while the two int limits still fit an int.
  engine::applyJsonToStore(s, nlohmann::json::parse(R"({
        "i": 3, "neg": -5, "max": 2147483647, "min": -2147483648,
        "CurrentIncome": 1.0, "frac": 1.3, "exp": 1e2,
        "s": "hi", "empty": ""})"));
  struct Case {
    const char* key;
    Kind kind;
  };
  for (const Case& c : {Case{"i", Kind::Int}, Case{"neg", Kind::Int}, Case{"max", Kind::Int}, Case{"min", Kind::Int},
                        Case{"CurrentIncome", Kind::Float}, Case{"frac", Kind::Float}, Case{"exp", Kind::Float},
                        Case{"s", Kind::String}, Case{"empty", Kind::String}})
    EXPECT_EQ(s.kindOf(c.key), c.kind) << c.key;
  EXPECT_EQ(s.getInt("i"), 3);
  EXPECT_EQ(s.getInt("min"), INT_MIN);
  EXPECT_EQ(s.getFloat("CurrentIncome"), 1.f);
  EXPECT_EQ(s.getFloat("frac"), 1.3f);
  EXPECT_EQ(s.getFloat("exp"), 100.f);
  EXPECT_EQ(s.getString("s"), "hi");
}

// The numbers sit just outside what the store kinds hold: one past each int limit, and 1e300
// against a float maximum of about 3.4e38.
TEST(ApplyJsonToStore, RejectsOtherValuesNamingTheKeyAndWritesNothing) {
  struct Case {
    const char* json;
    const char* badKey;
  };
  // "ok" sorts both before and after the bad key across cases.
  for (const Case& c : {Case{R"({"ok":1,"flag":true})", "flag"}, Case{R"({"ok":1,"nothing":null})", "nothing"},
                        Case{R"({"ok":1,"list":[1]})", "list"}, Case{R"({"ok":1,"obj":{}})", "obj"},
                        Case{R"({"ok":1,"big":2147483648})", "big"}, Case{R"({"ok":1,"small":-2147483649})", "small"},
                        Case{R"({"ok":1,"huge":1e300})", "huge"}, Case{R"({"ok":1,"zlast":false})", "zlast"}}) {
    SCOPED_TRACE(c.json);
    engine::MemoryStore s;
    try {
      engine::applyJsonToStore(s, nlohmann::json::parse(c.json));
      // Reached only when the call returns normally. An exception of another type passes the
      // handler below and fails the test too.
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      // Looks for the key together with its quotes, so a message that merely contains the word
      // does not count.
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.badKey + "\""), std::string::npos) << e.what();
    }
    // The valid key must not be stored either, so all values have to be checked before the first
    // write. JSON objects iterate in key order, so "small" and "zlast" are the cases where "ok"
    // comes first and a write made along the way would show.
    EXPECT_FALSE(s.hasKey("ok"));
  }
  engine::MemoryStore s;
  for (const char* notObject : {"[1,2]", "3", "\"text\"", "null"})
    EXPECT_THROW(engine::applyJsonToStore(s, nlohmann::json::parse(notObject)), std::invalid_argument) << notObject;
}

}  // namespace
