#pragma once
// Runs the numberrun-sim binary (or another program) as outside checks do: its exit code and
// everything it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test {

struct Result {
  int code;
  std::string out;
};

// Runs a shell command with its standard error joined to its output.
inline Result runCommand(const std::string& command) {
  std::string cmd = command + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline Result runSim(const std::string& args) { return runCommand(std::string(NUMBERRUN_SIM_BINARY) + " " + args); }

}  // namespace test
