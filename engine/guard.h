#pragma once
// Exceptions that leave a component callback are logged and the frame goes on.
#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/ref.h"

namespace engine {

void logException(Log& log, std::exception_ptr err, const std::string& where);

template <class F>
void guarded(Log& log, const std::string& where, F&& f) {
  try {
    f();
  } catch (...) {
    logException(log, std::current_exception(), where);
  }
}

}  // namespace engine
