#pragma once
// A flat key -> text storage that keeps each write at once, as a browser's localStorage does.
// The settings store over it encodes kinds into the text; this interface only moves strings.
#include <map>
#include <string>

namespace platform {

class StringStorage {
 public:
  virtual ~StringStorage() = default;
  // Every stored key that starts with prefix, with its text. An item the storage cannot read is
  // given as "?:" followed by why, which the settings store reports and reads as the default.
  virtual std::map<std::string, std::string> readAll(const std::string& prefix) const = 0;
  // Returns empty when the text is kept, else why not (storage full, storage switched off).
  virtual std::string write(const std::string& key, const std::string& text) = 0;
};

// Kept in memory: the tests' storage, and what a page without working storage falls back to.
class MemoryStringStorage : public StringStorage {
 public:
  std::map<std::string, std::string> items;
  std::string failWith;  // when set, every write fails with this reason

  std::map<std::string, std::string> readAll(const std::string& prefix) const override {
    std::map<std::string, std::string> out;
    for (auto& item : items)
      if (item.first.compare(0, prefix.size(), prefix) == 0) out.insert(item);
    return out;
  }
  std::string write(const std::string& key, const std::string& text) override {
    if (!failWith.empty()) return failWith;
    items[key] = text;
    return {};
  }
};

}  // namespace platform
