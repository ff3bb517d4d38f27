#pragma once
// Runs the numberrun-sim binary as outside checks do: its exit code and everything it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

struct Result {
  int code;
  std::string out;
};

inline Result runSim(const std::string& args) {
  std::string cmd = std::string(NUMBERRUN_SIM_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace test
