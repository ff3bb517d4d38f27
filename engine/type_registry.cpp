#include "engine/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string demangledTypeName(const std::type_info& t) {
  int status = 0;
  char* raw = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : t.name();
  std::free(raw);
  // Scene data names types without their namespace.
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace engine
