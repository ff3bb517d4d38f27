/*
 * Writes settings through a store that keeps each one as text in an in-memory storage, and checks
 * both what the getters return and the exact text left behind. An item's key is the prefix plus
 * the setting's name; its text is a kind letter, a colon and the value, so the integer 150 becomes
 * "i:150". Stores opened in one test share the fixture's storage, so a second open() stands for a
 * restart. Messages from the store collect in reports, which separates silent handling from
 * reported handling.
 */
#include "platform/store/string_settings_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/case_names.h"

namespace {

constexpr const char* kPrefix = "numberrun/";

struct StoreOverStorage : ::testing::Test {
  std::shared_ptr<platform::MemoryStringStorage> storage = std::make_shared<platform::MemoryStringStorage>();
  std::vector<std::string> reports;
  // The callback captures the fixture, so a store must not outlive the test. Reports from several
  // open() calls in one test add up in the same vector.
  std::unique_ptr<platform::StringSettingsStore> open() {
    return std::make_unique<platform::StringSettingsStore>(storage, kPrefix,
                                                           [this](const std::string& m) { reports.push_back(m); });
  }
};

TEST_F(StoreOverStorage, EveryKindReadsBackAfterReopening) {
  {
    // The scope destroys the first store before the second opens, so the values read below have to
    // come from the storage and not from the first store's memory.
    auto s = open();
    s->setInt("CurrentLevel", 7);
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    s->setInt("Low", -2147483647 - 1);
    s->setFloat("CurrentIncome", 1.3f);
    // This is below the smallest normal float, about 1.18e-38, so a subnormal value has to survive
    // the trip through text.
    s->setFloat("Tiny", 1e-38f);
    // The value holds a multi-byte character, a newline and a colon of its own, which must not be
    // mistaken for the colon that ends the kind letter.
    s->setString("Skin", "Dev\xe0\xa4\xa8 a:b\n");
    s->setString("Empty", "");
  }
  auto s = open();
  EXPECT_EQ(s->getInt("CurrentLevel"), 7);
  EXPECT_EQ(s->getInt("Low"), -2147483647 - 1);
  EXPECT_EQ(s->getFloat("CurrentIncome"), 1.3f);
  EXPECT_EQ(s->getFloat("Tiny"), 1e-38f);
  EXPECT_EQ(s->getString("Skin"), "Dev\xe0\xa4\xa8 a:b\n");
  EXPECT_TRUE(s->hasKey("Empty"));
  EXPECT_EQ(s->getInt("Skin", 5), 5);  // another kind reads as the default
  EXPECT_TRUE(reports.empty());
}

TEST_F(StoreOverStorage, EachWriteReachesTheStorageAtOnce) {
  auto s = open();
  s->setInt("TotalCash", 150);
  EXPECT_EQ(storage->items.at("numberrun/TotalCash"), "i:150");
  s->setString("TotalCash", "x");
  EXPECT_EQ(storage->items.at("numberrun/TotalCash"), "s:x");
}

TEST_F(StoreOverStorage, OtherPagesKeysAreLeftAlone) {
  storage->items["other/TotalCash"] = "i:9";
  // Shares the prefix's first nine characters but has "n" where the slash belongs, so the match
  // must include the slash.
  storage->items["numberrunner"] = "i:9";
  auto s = open();
  EXPECT_FALSE(s->hasKey("TotalCash"));
  EXPECT_EQ(s->dump(), nlohmann::json::object());
  EXPECT_TRUE(reports.empty());
}

TEST_F(StoreOverStorage, RefusedWritesAreReportedOnceAndStillReadBack) {
  storage->failWith = "QuotaExceededError";
  auto s = open();
  s->setInt("TotalCash", 5);
  s->setInt("CurrentLevel", 2);
  // The getters answer from what the store itself remembers, since the storage refused both
  // writes.
  EXPECT_EQ(s->getInt("TotalCash"), 5);
  EXPECT_EQ(s->getInt("CurrentLevel"), 2);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("QuotaExceededError"), std::string::npos);
}

struct DamagedValue {
  const char* name;
  const char* stored;
};

class DamagedStoredValue : public StoreOverStorage, public ::testing::WithParamInterface<DamagedValue> {};

TEST_P(DamagedStoredValue, IsReportedAndTheKeyStartsFromItsDefault) {
  storage->items["numberrun/TotalCash"] = GetParam().stored;
  storage->items["numberrun/CurrentLevel"] = "i:3";
  auto s = open();
  EXPECT_FALSE(s->hasKey("TotalCash"));
  EXPECT_EQ(s->getInt("TotalCash", 11), 11);
  EXPECT_EQ(s->getFloat("TotalCash", 0.5f), 0.5f);
  EXPECT_EQ(s->getInt("CurrentLevel"), 3);  // the sound keys still load
  // The lookups above add no further reports: one damaged item gives one message, which quotes the
  // bare name without the prefix.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("\"TotalCash\""), std::string::npos) << reports[0];
  s->setInt("TotalCash", 4);  // the next write replaces the damaged text
  EXPECT_EQ(storage->items.at("numberrun/TotalCash"), "i:4");
}

// 2147483648 is one past the largest int and 1e39 is above the largest float, about 3.4e38.
// Leading spaces, tabs and a plus sign are accepted by parsers such as strtol, so the store has to
// be stricter than those. "15O" ends in a letter, not a zero.
INSTANTIATE_TEST_SUITE_P(Values, DamagedStoredValue,
                         ::testing::Values(DamagedValue{"NoKind", "150"}, DamagedValue{"UnknownKind", "x:150"},
                                           DamagedValue{"Empty", ""}, DamagedValue{"EmptyInt", "i:"},
                                           DamagedValue{"IntWithText", "i:15O"}, DamagedValue{"IntWithSpace", "i: 15"},
                                           DamagedValue{"IntWithTab", "i:\t15"}, DamagedValue{"IntWithPlus", "i:+15"},
                                           DamagedValue{"IntTooLarge", "i:2147483648"},
                                           DamagedValue{"IntHuge", "i:99999999999999999999999"},
                                           DamagedValue{"FloatText", "f:abc"}, DamagedValue{"FloatTrailing", "f:1.5x"},
                                           DamagedValue{"FloatInfinite", "f:inf"}, DamagedValue{"FloatNaN", "f:nan"},
                                           DamagedValue{"FloatBeyondFloat", "f:1e39"},
                                           DamagedValue{"ControlBytes", "\x01\xff"},
                                           // what the browser's storage gives for an item it cannot read
                                           DamagedValue{"UnreadableInTheStorage", "?:a text with a lone surrogate"}),
                         test::ByName());

}  // namespace
