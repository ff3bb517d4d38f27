#pragma once
// Settings kept as one text per key in a StringStorage (the browser's localStorage), under a
// prefix so other pages' keys on the same site are left alone. A value is stored as its kind and
// its text: "i:42", "f:1.5", "s:Latin". Every set writes through at once.
//
// Never throws. A stored value that cannot be read back (unknown kind, a number that is not one,
// out of range) is reported once at open and the key reads as missing, so the game starts from
// its default for that key; the next set of the key replaces it. A write the storage refuses is
// reported once, and the value is still read back for the rest of the run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/settings_store.h"
#include "platform/store/string_storage.h"

namespace platform {

class StringSettingsStore : public engine::SettingsStore {
 public:
  using Reporter = std::function<void(const std::string&)>;

  StringSettingsStore(std::shared_ptr<StringStorage> storage, std::string prefix, Reporter reporter);

  int getInt(const std::string& key, int def = 0) const override { return cache_.getInt(key, def); }
  float getFloat(const std::string& key, float def = 0.f) const override { return cache_.getFloat(key, def); }
  std::string getString(const std::string& key, const std::string& def = "") const override {
    return cache_.getString(key, def);
  }
  void setInt(const std::string& key, int v) override;
  void setFloat(const std::string& key, float v) override;
  void setString(const std::string& key, const std::string& v) override;
  bool hasKey(const std::string& key) const override { return cache_.hasKey(key); }
  void save() override {}  // every set is already written
  nlohmann::json dump() const override { return cache_.dump(); }

 private:
  void write(const std::string& key, const std::string& text);

  std::shared_ptr<StringStorage> storage_;
  std::string prefix_;
  Reporter reporter_;
  engine::MemoryStore cache_;
  bool writeFailureReported_ = false;
};

// The stored text of each kind.
std::string encodeInt(int v);
std::string encodeFloat(float v);
std::string encodeString(const std::string& v);
// Writes the decoded value into store under key; returns empty, or why the text is not a value.
std::string decodeInto(engine::SettingsStore& store, const std::string& key, const std::string& text);

}  // namespace platform
