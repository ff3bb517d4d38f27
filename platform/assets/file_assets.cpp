#include "platform/assets/file_assets.h"

#include <fstream>
#include <sstream>

namespace platform {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<std::string> FileAssets::readText(const std::string& path) const {
  // Content paths are relative and stay inside the content root.
  if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return std::nullopt;
  return readFile(root_ + "/" + path);
}

}  // namespace platform
