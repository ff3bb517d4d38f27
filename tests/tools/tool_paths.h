#pragma once
// Where the tests find the generators and the committed content, and a fresh folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_dir.h"

namespace tooltest {

inline std::filesystem::path content() { return NUMBERRUN_CONTENT; }

// An empty folder of the test's own, under a name no other run shares (so parallel runs and
// several runs of the suite at once never write into each other's), removed at the end.
struct FreshFolder : test::TempDir {
  explicit FreshFolder(const std::string& name) : test::TempDir("numberrun_tools_" + name) {}
};

inline std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace tooltest
