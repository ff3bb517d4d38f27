#pragma once
// Routines are coroutines that wait game time, real time or a frame and then resume:
//   Routine Splash::loading() { co_await wait(3); ... }
#include <cstdint>
#include <exception>

#include "engine/coroutine_compat.h"

namespace engine {

enum class WaitKind { None, Frame, Scaled, Realtime };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  Handle h_;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().request = request; }
  void await_resume() const noexcept {}
};

// Waits seconds of scaled game time (stops while the time scale is 0).
inline WaitAwaiter wait(double seconds) { return {{WaitKind::Scaled, seconds}}; }
// Waits seconds of real time, whatever the time scale.
inline WaitAwaiter waitRealtime(double seconds) { return {{WaitKind::Realtime, seconds}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::Frame, 0}}; }

using RoutineId = std::uint64_t;

}  // namespace engine
