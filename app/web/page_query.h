#pragma once
// The page address's query string, read once at start-up: "?device=low-end&device=battery=0.1".
#include <string>
#include <vector>

namespace web {

// Every value of the parameter, in order; none when the address has none.
std::vector<std::string> pageQueryValues(const std::string& name);

}  // namespace web
