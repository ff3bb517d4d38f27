#pragma once
// Where scene, template and level files come from (files on the desktop, a packed folder on the web).
#include <optional>
#include <string>

namespace engine {

class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The file's text, or nothing when it cannot be read. Paths are relative to the content root.
  virtual std::optional<std::string> readText(const std::string& path) const = 0;
};

}  // namespace engine

#include <map>

namespace engine {

// Files held in memory: tests, and documents handed over inline.
class MemoryAssets : public AssetSource {
 public:
  std::map<std::string, std::string> files;
  std::optional<std::string> readText(const std::string& path) const override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace engine
