// Every kept fuzz input, replayed through the same entries in the ordinary build: a reader that
// breaks again on an input it once crashed on fails here, without libFuzzer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_entries.h"
#include "tests/support/case_names.h"

namespace {

struct Target {
  const char* name;
  int (*entry)(const std::uint8_t*, std::size_t);
};

const Target kTargets[] = {{"scenario", fuzz::scenario}, {"scene", fuzz::scene},   {"level", fuzz::level},
                           {"store", fuzz::store},       {"device", fuzz::device}, {"remote", fuzz::remote}};

// Far above what any kept input takes, also under the sanitizers.
constexpr unsigned kSecondsPerInput = 5;

// Runs one input in a child process, so an input that crashes the reader names itself and the
// rest still run. Empty when the entry returned.
std::string replayOne(const Target& t, const std::vector<std::uint8_t>& bytes) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    alarm(kSecondsPerInput);  // an input that makes the reader run away ends as a failure too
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
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
    return "still running after " + std::to_string(kSecondsPerInput) + " s";
  if (WIFSIGNALED(status)) return "crashed with signal " + std::to_string(WTERMSIG(status));
  return "an exception escaped";
}

// "scene/deep_arrays.json" lines of open_crashes.txt: inputs a reader maintained elsewhere is
// known to fail on. They are still replayed; one that passes must leave the list.
std::set<std::string> openCrashes() {
  std::set<std::string> out;
  std::ifstream in(std::filesystem::path(NUMBERRUN_FUZZ_CORPUS).parent_path() / "open_crashes.txt");
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.insert(line);
  return out;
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
  const std::set<std::string> open = openCrashes();
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string failure = replayOne(GetParam(), bytes);
    const std::string name = std::string(GetParam().name) + "/" + f.filename().string();
    if (open.count(name)) {
      EXPECT_FALSE(failure.empty()) << name << " no longer fails: take it off open_crashes.txt";
      if (!failure.empty()) std::printf("open crash %s: %s\n", name.c_str(), failure.c_str());
    } else {
      EXPECT_TRUE(failure.empty()) << name << ": " << failure;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(kTargets), test::ByName());

}  // namespace
