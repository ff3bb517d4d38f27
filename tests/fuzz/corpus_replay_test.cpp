// Every kept fuzz input, replayed through the same entries in the ordinary build: a reader that
// breaks again on an input it once crashed on fails here, without libFuzzer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/fuzz_entries.h"

namespace {

struct Target {
  const char* name;
  int (*entry)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {
    {"scenario", fuzz::scenario}, {"scene", fuzz::scene}, {"level", fuzz::level}, {"store", fuzz::store}};

// Runs one input in a child process, so an input that crashes the reader names itself and the
// rest still run. Empty when the entry returned.
std::string replayOne(const Target& t, const std::vector<std::uint8_t>& bytes) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    int code = 0;
    try {
      t.entry(bytes.data(), bytes.size());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "escaped with: %s\n", e.what());
      code = 3;
    } catch (...) {
      code = 3;
    }
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFSIGNALED(status)) return "crashed with signal " + std::to_string(WTERMSIG(status));
  return "an exception escaped";
}

class CorpusReplay : public testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryKeptInputIsReadWithoutEscaping) {
  const auto dir = std::filesystem::path(NUMBERRUN_FUZZ_CORPUS) / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty()) << "no inputs in " << dir;
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string failure = replayOne(GetParam(), bytes);
    EXPECT_TRUE(failure.empty()) << f.filename().string() << ": " << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& i) { return std::string(i.param.name); });

}  // namespace
