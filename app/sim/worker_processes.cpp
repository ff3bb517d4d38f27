/*
 * Runs numbered jobs in forked processes and collects their string answers by job number. Each
 * worker computes a fixed share of the jobs and writes framed answers into its own pipe, while the
 * parent polls the pipes, reassembles the frames and finally waits for the processes. Jobs run in
 * the calling process when one worker is enough, when a worker cannot be started, or in the
 * browser build.
 */
#include "app/sim/worker_processes.h"

#ifndef __EMSCRIPTEN__
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>

namespace sim {

// The standard library may answer 0 when the count is unknown; callers then get 1.
int availableCores() {
  unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

#ifdef __EMSCRIPTEN__
// The browser has no processes to fork: the jobs run here.
std::vector<std::string> runInWorkers(size_t jobs, int, const std::function<std::string(size_t)>& work) {
  std::vector<std::string> out(jobs);
  for (size_t job = 0; job < jobs; ++job) out[job] = work(job);
  return out;
}
#else

namespace {

// A write to a pipe may take just part of the data, so it repeats from where the last one stopped.
bool writeAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A worker's stream: [job index u64][size u64][bytes] per answer.
void workerMain(int fd, size_t first, size_t step, size_t jobs, const std::function<std::string(size_t)>& work) {
  // With 10 jobs and 4 workers, worker 1 does jobs 1, 5 and 9.
  for (size_t job = first; job < jobs; job += step) {
    std::string answer = work(job);
    // The header goes out in the machine's own byte order, which fits because the reader is the
    // process that forked this one.
    std::uint64_t head[2] = {job, answer.size()};
    if (!writeAll(fd, head, sizeof head) || !writeAll(fd, answer.data(), answer.size())) break;
  }
  ::close(fd);
}

// One worker as the parent sees it. The buffer holds bytes that do not yet form a whole answer,
// and fd turns to -1 once the stream has ended.
struct Reader {
  int fd = -1;
  pid_t pid = -1;
  std::string buffer;
};

void takeAnswers(Reader& r, std::vector<std::string>& out) {
  for (;;) {
    if (r.buffer.size() < 16) return;
    std::uint64_t head[2];
    std::memcpy(head, r.buffer.data(), sizeof head);
    // A read may end in the middle of an answer. The answer "abc" takes 19 bytes, so with 18 in
    // the buffer it waits for the next read.
    if (r.buffer.size() < 16 + head[1]) return;
    if (head[0] < out.size()) out[head[0]] = r.buffer.substr(16, head[1]);
    r.buffer.erase(0, 16 + head[1]);
  }
}

}  // namespace

std::vector<std::string> runInWorkers(size_t jobs, int workers, const std::function<std::string(size_t)>& work) {
  std::vector<std::string> out(jobs);
  // Raising the number to 1 before the cast keeps a negative one from becoming huge. Eight workers
  // for 3 jobs give 3, and no jobs give 0.
  const size_t count = std::min(static_cast<size_t>(std::max(workers, 1)), jobs);
  std::vector<Reader> readers;
  if (count > 1) {
    for (size_t w = 0; w < count; ++w) {
      int fds[2];
      if (::pipe(fds) != 0) break;
      pid_t pid = ::fork();
      if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        break;
      }
      if (pid == 0) {
        ::close(fds[0]);
        // The fork copied the parent's read ends of the earlier pipes, which this worker has no
        // use for.
        for (Reader& r : readers) ::close(r.fd);
        // The child leaves through _exit right after this, so it neither runs the parent's exit
        // handlers nor flushes output buffers copied by the fork.
        workerMain(fds[1], w, count, jobs, work);
        ::_exit(0);
      }
      ::close(fds[1]);
      // The parent's copy of the write end is closed by now, before the next fork can copy it.
      // Otherwise the stream would not end when the worker closes its own.
      readers.push_back({fds[0], pid, {}});
    }
    // Shares keep their planned step. With 10 jobs, 4 planned workers and 2 started, jobs 2, 6, 3
    // and 7 run here.
    if (readers.size() != count) {
      // Not every worker started: the ones that did finish their share, the rest runs here.
      for (size_t w = readers.size(); w < count; ++w)
        for (size_t job = w; job < jobs; job += count) out[job] = work(job);
    }
  }
  if (readers.empty()) {
    // Answers already filled in by the loop above are kept.
    for (size_t job = 0; job < jobs; ++job)
      if (out[job].empty()) out[job] = work(job);
    return out;
  }
  std::vector<pollfd> polls;
  size_t open = readers.size();
  while (open > 0) {
    // Rebuilt on every round, so streams that have ended drop out.
    polls.clear();
    for (Reader& r : readers)
      if (r.fd >= 0) polls.push_back({r.fd, POLLIN, 0});
    // A signal can interrupt the wait; the results are then not usable and the poll is repeated.
    if (::poll(polls.data(), polls.size(), -1) < 0) continue;
    for (Reader& r : readers) {
      if (r.fd < 0) continue;
      auto p = std::find_if(polls.begin(), polls.end(), [&](const pollfd& q) { return q.fd == r.fd; });
      // A hang-up counts as ready too, because the read that returns 0 is what closes the stream
      // below.
      if (p == polls.end() || !(p->revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char chunk[65536];
      ssize_t n = ::read(r.fd, chunk, sizeof chunk);
      if (n > 0) {
        r.buffer.append(chunk, static_cast<size_t>(n));
        takeAnswers(r, out);
      } else {
        ::close(r.fd);
        r.fd = -1;
        --open;
      }
    }
  }
  // Collects the finished processes so that none stays behind as a zombie.
  for (Reader& r : readers) ::waitpid(r.pid, nullptr, 0);
  return out;
}

#endif

}  // namespace sim
