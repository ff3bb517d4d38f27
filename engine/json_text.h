#pragma once
// JSON text that people and outside tools write and read: parse errors name the line and column
// (numbers too large for a double too), nesting has a limit so a hostile file cannot exhaust the
// stack of the code that walks it, and writing never fails on bytes that are not UTF-8.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

constexpr int kMaxJsonDepth = 256;

struct JsonParse {
  nlohmann::json value;
  std::string error;  // empty when the text was read; else "not valid JSON: parse error at line 1, column 11: ..."
  bool ok() const { return error.empty(); }
};

JsonParse parseJsonText(const std::string& text, int maxDepth = kMaxJsonDepth);

// Bytes that are not UTF-8 (in strings or keys) are written as U+FFFD; indent < 0 is one line.
std::string writeJson(const nlohmann::json& j, int indent = -1);

}  // namespace engine
