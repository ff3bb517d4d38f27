#pragma once
// Where the tests find the generators and the committed content, and a fresh folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tooltest {

inline std::filesystem::path content() { return NUMBERRUN_CONTENT; }

inline std::filesystem::path freshFolder(const std::string& name) {
  auto dir = std::filesystem::path(testing::TempDir()) / ("numberrun_tools_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tooltest
