#pragma once
// Reading the JSON of a scene, template or level file. The parser's every complaint (bad syntax,
// a number too large for a double, ...) becomes a message instead of an exception, and values
// nested deeper than kMaxValueDepth are left out, so later code never meets a runaway depth.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

constexpr int kMaxValueDepth = 128;

struct ParsedContent {
  nlohmann::json doc;   // null when the text could not be used
  std::string error;    // why not, escaped for a message; empty on success
  bool pruned = false;  // values nested too deep were left out
  bool ok() const { return error.empty(); }
};

ParsedContent parseContent(const std::string& text);

// The message for a pruned document, one per file.
std::string prunedMessage();

}  // namespace engine
