#pragma once
// Spreads independent jobs over worker processes. The game keeps process-wide state, so runs
// that go on side by side each need a process of their own: the workers are forked from this
// one (content already parsed is shared), each takes every n-th job and sends its answers back
// over a pipe. Where processes cannot be forked the jobs run here, one after another.
#include <functional>
#include <string>
#include <vector>

namespace sim {

// The answer of every job, in job order. `work` must not write to standard output.
std::vector<std::string> runInWorkers(size_t jobs, int workers, const std::function<std::string(size_t job)>& work);

// The cores this machine offers.
int availableCores();

}  // namespace sim
