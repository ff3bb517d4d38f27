#pragma once
// The console line of an ad that failed to load or to show, framed as every ad line is.
#include <string>

#include "services/ad_platform.h"

namespace ads {

inline std::string adErrorLine(const char* what, const services::AdError& e) {
  return std::string("-------- ") + what + " with error code: " + e.code + " --------";
}

}  // namespace ads
