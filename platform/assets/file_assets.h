#pragma once
#include <string>

#include "engine/assets.h"

namespace platform {

// Content files under one root folder on disk.
class FileAssets : public engine::AssetSource {
 public:
  explicit FileAssets(std::string root) : root_(std::move(root)) {}
  std::optional<std::string> readText(const std::string& path) const override;
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// Reads any file by its own path (scenario and level files named on the command line).
std::optional<std::string> readFile(const std::string& path);

}  // namespace platform
