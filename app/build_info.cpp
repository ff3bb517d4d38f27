#include "app/build_info.h"

#include <filesystem>
#include <system_error>

namespace build_info {

namespace {

// The folder of the running program; empty where the system does not say (the browser).
std::filesystem::path programFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

bool holdsContent(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "build.json", error);
}

}  // namespace

std::string contentDir() {
  if (std::filesystem::path folder = programFolder(); !folder.empty()) {
    for (const std::filesystem::path& candidate : {folder / "content", folder.parent_path() / "share" / "numberrun"})
      if (holdsContent(candidate)) return candidate.string();
  }
  return checkoutContentDir();
}

}  // namespace build_info
